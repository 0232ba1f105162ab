#include "engine/paint/Coverage.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// Coverage is exact along a scan line, so only its height needs sampling.
constexpr int scansPerPixel = 8;

// Where the outline crosses each scan line, all in one array: a scan line's crossings follow those of the one before.
struct Crossings {
    std::vector<int> starts;
    std::vector<float> places;

    std::span<float> of(int scan) { return std::span(places).subspan(starts[scan], starts[scan + 1] - starts[scan]); }
};

// Calls `found` with each scan line that an edge crosses, and where, in the order of the contours.
template <class Found>
void eachCrossing(const Outline& outline, int scanCount, Found found)
{
    for (const Outline::Contour& contour : outline.contours) {
        Vec2 from = contour.points.back();
        for (const Vec2 to : contour.points) {
            const auto scanBelow = [&](float y) { return clampInt(ceilToInt(y * scansPerPixel - 0.5f), 0, scanCount); };
            const int end = scanBelow(std::max(from.y, to.y));
            for (int scan = scanBelow(std::min(from.y, to.y)); scan < end; ++scan)
                found(scan, from, to);
            from = to;
        }
    }
}

// Counted first, so that a tall outline costs no allocation for each of its scan lines.
Crossings crossingsByScan(const Outline& outline, int scanCount)
{
    Crossings crossings{std::vector<int>(static_cast<std::size_t>(scanCount) + 1, 0), {}};
    eachCrossing(outline, scanCount, [&](int scan, Vec2, Vec2) { ++crossings.starts[scan + 1]; });
    for (int scan = 0; scan < scanCount; ++scan)
        crossings.starts[scan + 1] += crossings.starts[scan];
    crossings.places.resize(static_cast<std::size_t>(crossings.starts.back()));
    std::vector<int> next(crossings.starts.begin(), crossings.starts.end() - 1);
    eachCrossing(outline, scanCount, [&](int scan, Vec2 from, Vec2 to) {
        crossings.places[next[scan]++] = lerp(from.x, to.x, inverseLerp(from.y, to.y, (scan + 0.5f) / scansPerPixel));
    });
    return crossings;
}

} // namespace

Coverage::Coverage(int columns, int rows)
    : width(columns), height(rows), values(columns * rows), spans(rows, {columns, 0})
{}

void Coverage::clear()
{
    // Nothing is written outside the columns that each row's span holds.
    for (int y = 0; y < height; ++y) {
        auto& [first, last] = spans[static_cast<std::size_t>(y)];
        if (first < last)
            std::fill(values.begin() + y * width + first, values.begin() + y * width + last, 0.f);
        first = width;
        last = 0;
    }
}

void Coverage::touch(int y, int begin, int end)
{
    auto& [first, last] = spans[static_cast<std::size_t>(y)];
    first = std::min(first, begin);
    last = std::max(last, end);
}

void Coverage::fill(const Outline& outline)
{
    Crossings crossings = crossingsByScan(outline, height * scansPerPixel);
    // The change in coverage from each pixel to the next.
    std::vector<float> steps(width + 2, 0);
    for (int y = 0; y < height; ++y) {
        // Only the columns from the first crossing on can change, and once the coverage is back to nothing after the
        // last one, no more: a thin line or a small shape on a large sheet costs only its own pixels.
        int first = width + 1;
        int last = -1;
        for (int line = y * scansPerPixel; line < (y + 1) * scansPerPixel; ++line) {
            const std::span<float> scan = crossings.of(line);
            std::ranges::sort(scan);
            float step = 1.f / scansPerPixel;
            for (const float crossing : scan) {
                const float x = clamp(crossing, 0, static_cast<float>(width));
                const int column = static_cast<int>(x);
                steps[column] += step * (column + 1 - x);
                steps[column + 1] += step * (x - column);
                step = -step;
                first = std::min(first, column);
                last = std::max(last, column + 1);
            }
        }
        float covered = 0;
        int x = first;
        for (; x < width && (x <= last || covered != 0); ++x) {
            covered += steps[x];
            values[y * width + x] = clamp01(values[y * width + x] + covered);
        }
        if (last >= 0) {
            touch(y, first, x);
            std::fill(steps.begin() + first, steps.begin() + last + 1, 0.f);
        }
    }
}

void Coverage::stroke(const Outline& outline, float thickness)
{
    for (const auto& [points, closed] : outline.contours) {
        for (std::size_t i = 1; i < points.size(); ++i)
            strokeSegment(points[i - 1], points[i], thickness);
        if (closed)
            strokeSegment(points.back(), points.front(), thickness);
    }
}

void Coverage::strokeSegment(Vec2 from, Vec2 to, float thickness)
{
    const float reach = thickness / 2 + 0.5f;
    const int left = std::max(floorToInt(std::min(from.x, to.x) - reach), 0);
    const int right = std::min(ceilToInt(std::max(from.x, to.x) + reach), width);
    const int top = std::max(floorToInt(std::min(from.y, to.y) - reach), 0);
    const int bottom = std::min(ceilToInt(std::max(from.y, to.y) + reach), height);
    const Vec2 along = (to - from) / std::max((to - from).lengthSquared(), 1e-9f);
    for (int y = top; y < bottom; ++y) {
        touch(y, left, right);
        for (int x = left; x < right; ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            const float away = distance(pixel, lerp(from, to, dot(pixel - from, along)));
            float& value = values[y * width + x];
            value = std::max(value, clamp(reach - away, 0, std::min(thickness, 1.f)));
        }
    }
}

void Coverage::blur(float reach)
{
    // Three box filters in a row come close to a bell curve.
    constexpr int passes = 3;
    const int radius = clampInt(roundToInt(reach / passes), 1, width + height);

    // Nothing spreads beyond the passes' reach around what is covered, and an average of nothing is nothing: the
    // filters run only over that box, which for a small soft shape on a large sheet is a small part of it.
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = spans[static_cast<std::size_t>(y)].first; x < spans[static_cast<std::size_t>(y)].second; ++x)
            if (values[static_cast<std::size_t>(y * width + x)] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (left >= right)
        return;
    const int spread = passes * radius;
    left = std::max(left - spread, 0);
    right = std::min(right + spread, width);
    top = std::max(top - spread, 0);
    bottom = std::min(bottom + spread, height);

    for (int y = top; y < bottom; ++y)
        touch(y, left, right);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = top; y < bottom; ++y)
            average(y * width, 1, left, right, radius);
        for (int x = left; x < right; ++x)
            average(x, width, top, bottom, radius);
    }
}

void Coverage::average(int first, int stride, int begin, int end, int radius)
{
    // Sums from `begin`, as those before it are all nothing.
    sums.assign(static_cast<std::size_t>(end - begin + 1), 0);
    for (int i = begin; i < end; ++i)
        sums[i - begin + 1] = sums[i - begin] + values[first + i * stride];
    for (int i = begin; i < end; ++i) {
        const float sum = sums[std::min(i + radius + 1, end) - begin] - sums[std::max(i - radius, begin) - begin];
        values[first + i * stride] = sum / (2 * radius + 1);
    }
}

} // namespace engine
