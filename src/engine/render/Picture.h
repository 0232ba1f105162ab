#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory, row by row from the bottom, with straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    std::vector<std::uint8_t> encodePng() const;
    std::vector<std::uint8_t> encodeJpeg(int quality = 90) const;
    // As PNG or JPEG, by the file's extension. Makes missing folders.
    bool save(const std::string& file) const;
    static std::optional<Picture> decode(std::span<const std::uint8_t> bytes);

    // Draws the cameras and the overlay as they are now, at `scale` times the screen's size. Black without a display.
    static Picture ofScreen(int scale = 1);
};

} // namespace engine
