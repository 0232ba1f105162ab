/*
 * Places points at even distances along a smoothed path. The curve is sampled finely, its running
 * length is summed up, and each wanted distance is interpolated between the two samples around it.
 */
#include "engine/mesh/Curve.h"

#include "engine/mesh/Part.h"

namespace engine {
namespace {

constexpr int fineSteps = 32;
constexpr int mostPieces = 2000;

// Running on past both ends rounds the corner where they meet.
Points smoothLoop(Points path)
{
    // Copied first, since path[0] is the former last point after the insertion below.
    const Points ahead{path[0], path[1]};
    path.insert(path.begin(), Vec3(path.back()));
    path.insert(path.end(), ahead.begin(), ahead.end());
    const Points curve = smoothCurve(path, fineSteps);
    return {curve.begin() + fineSteps, curve.end() - fineSteps};
}

} // namespace

std::vector<CurvePoint> spacedAlong(const Points& path, float spacing, bool closed)
{
    if (path.size() < 2)
        return {};
    const Points curve = closed ? smoothLoop(path) : smoothCurve(path, fineSteps);
    std::vector<float> reached{0};
    for (int i = 1; i < countOf(curve); ++i)
        reached.push_back(reached.back() + distance(curve[i - 1], curve[i]));

    // A whole number of pieces has to fit: a length of 10 at a spacing of 3 gives 3 pieces of 3.33
    // and so 4 points.
    const int pieces = clampInt(roundToInt(reached.back() / spacing), 1, mostPieces);
    std::vector<CurvePoint> points;
    for (int piece = 0, i = 1; piece <= pieces; ++piece) {
        const float wanted = reached.back() * piece / pieces;
        // The wanted length only grows, so i never goes back; the bound keeps rounding from
        // running past the last sample.
        while (i + 1 < countOf(curve) && reached[i] < wanted)
            ++i;
        points.push_back({lerp(curve[i - 1], curve[i], inverseLerp(reached[i - 1], reached[i], wanted)),
                          (curve[i] - curve[i - 1]).normalized()});
    }
    return points;
}

} // namespace engine
