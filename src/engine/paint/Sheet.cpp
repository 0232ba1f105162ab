#include "engine/paint/Sheet.h"

namespace engine {
namespace {

// Gives each clear pixel of a row or column the colour of the nearest known one in it.
void bleed(Picture& picture, std::vector<bool>& known, int first, int stride, int count)
{
    int previous = -1;
    for (int next = 0; next <= count; ++next) {
        if (next < count && !known[first + next * stride])
            continue;
        if (previous < 0 && next == count)
            return;
        for (int gap = previous + 1; gap < next; ++gap) {
            const bool fromPrevious = previous >= 0 && (next == count || gap - previous <= next - gap);
            Color32& pixel = picture.pixels[first + gap * stride];
            pixel = picture.pixels[first + (fromPrevious ? previous : next) * stride];
            pixel.a = 0;
            known[first + gap * stride] = true;
        }
        previous = next;
    }
}

} // namespace

Sheet::Sheet(int columns, int rows) : width(columns), height(rows), pixels(columns * rows, Color::clear) {}

Picture Sheet::toPicture() const
{
    constexpr float faintest = 0.5f / 255;
    Picture picture{width, height, std::vector<Color32>(pixels.size())};
    std::vector<bool> known(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color pixel = pixels[(height - 1 - y) * width + x];
            if (pixel.a < faintest)
                continue;
            picture.pixels[y * width + x] = Color32::from(pixel.shaded(1 / pixel.a));
            known[y * width + x] = true;
        }
    }
    for (int y = 0; y < height; ++y)
        bleed(picture, known, y * width, 1, width);
    for (int x = 0; x < width; ++x)
        bleed(picture, known, x, width, height);
    return picture;
}

} // namespace engine
