/*
 * Converts between RGB and hue, saturation and value, with hue as a fraction of a full turn.
 */
#include "engine/core/Color.h"

namespace engine {

Color Color::fromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        // For hue 0 the sectors are 5, 3 and 1, which gives full red and no green or blue at
        // saturation 1.
        const float sector = repeat(offset + hue * 6, 6);
        return value * (1 - saturation * clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::toHsv() const
{
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // A grey has no hue, and black would divide by zero below.
    if (range <= 0 || value <= 0)
        return {0, 0, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {repeat(sector / 6, 1), range / value, value};
}

} // namespace engine
