/*
 * Makes pictures out of others by working on their rows of pixels directly: a screen shrunk to
 * half, and a grid of equal cells on a background that shows through as gaps.
 */
#include "dev/shot/ContactSheet.h"

namespace dev {
namespace {

constexpr int gap = 2;
constexpr Color32 gapColor{10, 12, 16, 255};
constexpr float sheetAspect = 1.4f;

Picture filled(int width, int height, Color32 color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width * height), color)};
}

} // namespace

Picture smoothScreenPicture()
{
    const Picture large = Picture::ofScreen(2);
    const auto at = [&](int x, int y) { return large.pixels[y * large.width + x].toColor(); };
    Picture small = filled(large.width / 2, large.height / 2, {});
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            const Color sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
            // Each pixel is the mean of a block of 2 by 2, made opaque whatever alpha the screen
            // held.
            small.pixels[y * small.width + x] = Color32::from((sum / 4).withAlpha(1));
        }
    return small;
}

Picture contactSheet(const std::vector<Picture>& cells, int columns)
{
    // There must be at least one cell, and the first one's size is taken for all.
    const int count = countOf(cells);
    const int width = cells.front().width + gap;
    const int height = cells.front().height + gap;
    // 12 cells of 200 by 100 with their gaps give sqrt(8.4), rounded up to 3 columns: 600 by 400.
    if (columns <= 0)
        columns = ceilToInt(std::sqrt(sheetAspect * count * height / width));
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;

    Picture sheet = filled(columns * width - gap, rows * height - gap, gapColor);
    for (int index = 0; index < count; ++index) {
        const Picture& cell = cells[index];
        const int left = index % columns * width;
        // Rows of pixels count from the bottom, so the first row of cells gets the highest offset.
        const int bottom = (rows - 1 - index / columns) * height;
        for (int y = 0; y < cell.height; ++y)
            std::copy_n(&cell.pixels[y * cell.width], cell.width, &sheet.pixels[(bottom + y) * sheet.width + left]);
    }
    return sheet;
}

} // namespace dev
