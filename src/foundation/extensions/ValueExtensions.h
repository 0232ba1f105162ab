#pragma once

#include "game.h"

namespace EnumExtensions {

// By the enumerator's exact name; otherwise the result is the default.
template <class T>
bool TryParse(std::string_view text, T& result)
{
    const std::optional<T> named = enumNamed<T>(text);
    result = named.value_or(T{});
    return named.has_value();
}

} // namespace EnumExtensions

namespace FloatExtensions {

// From the first range onto the second, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace FloatExtensions

// Between opaque colours and 0xRRGGBB.
namespace ColorExtensions {

constexpr Color32 FromHex(int hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            255};
}

constexpr int ToHex(Color32 color)
{
    return color.r << 16 | color.g << 8 | color.b;
}

} // namespace ColorExtensions
