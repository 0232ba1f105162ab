#include "engine/paint/Sheet.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Gives each clear pixel of a row the colour of the nearest known one in it. A row with none stays unknown.
bool bleedRow(Color32* row, std::uint8_t* known, int count)
{
    int previous = -1;
    for (int next = 0; next <= count; ++next) {
        if (next < count && !known[next])
            continue;
        if (previous < 0 && next == count)
            return false;
        for (int gap = previous + 1; gap < next; ++gap) {
            const bool fromPrevious = previous >= 0 && (next == count || gap - previous <= next - gap);
            row[gap] = row[fromPrevious ? previous : next];
            row[gap].a = 0;
        }
        previous = next;
    }
    return true;
}

} // namespace

Sheet::Sheet(int columns, int rows) : width(columns), height(rows), pixels(columns * rows, Color::clear) {}

Picture Sheet::toPicture() const
{
    constexpr float faintest = 0.5f / 255;
    Picture picture{width, height, std::vector<Color32>(pixels.size())};
    // A row at a time, so that it runs along memory.
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width));
    std::vector<bool> rowKnown(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        Color32* row = picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        const Color* source = pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
        for (int x = 0; x < width; ++x) {
            const Color pixel = source[x];
            known[x] = !(pixel.a < faintest);
            if (known[x])
                row[x] = Color32::from(pixel.shaded(1 / pixel.a));
        }
        rowKnown[y] = bleedRow(row, known.data(), width);
    }
    // Each row is now known all along or not at all, so a column takes its colours from the nearest known row.
    int previous = -1;
    for (int next = 0; next <= height; ++next) {
        if (next < height && !rowKnown[next])
            continue;
        if (previous < 0 && next == height)
            break;
        for (int gap = previous + 1; gap < next; ++gap) {
            const bool fromPrevious = previous >= 0 && (next == height || gap - previous <= next - gap);
            const auto rowAt = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
            const auto from = rowAt(fromPrevious ? previous : next);
            std::transform(from, from + width, rowAt(gap), [](Color32 pixel) {
                pixel.a = 0;
                return pixel;
            });
        }
        previous = next;
    }
    return picture;
}

} // namespace engine
