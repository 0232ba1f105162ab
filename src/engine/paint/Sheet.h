#pragma once

#include "engine/render/Picture.h"

namespace engine {

// What a texture is painted on: clear to begin with, row by row from the top.
class Sheet {
public:
    Sheet(int columns, int rows);

    const int width;
    const int height;

    // Lays the colour over what is there, by its alpha.
    void blend(int x, int y, Color color)
    {
        Color& pixel = pixels[static_cast<std::size_t>(y * width + x)];
        pixel = color.shaded(color.a) + pixel * (1 - color.a);
    }

    void erase(int x, int y, float amount)
    {
        Color& pixel = pixels[static_cast<std::size_t>(y * width + x)];
        pixel = pixel * (1 - amount);
    }

    // Clear pixels take the colour of painted ones nearby, so that filtering leaves no dark fringe.
    Picture toPicture() const;

private:
    // Already multiplied by their alpha.
    std::vector<Color> pixels;
};

} // namespace engine
