/*
 * Holds colours as four floats for calculation and as four bytes for compact storage. Color
 * arithmetic works channel by channel and may leave 0..1; Color32::from() is where values are
 * forced back into range, and toColor() leads the other way.
 */
#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

namespace engine {

// Channels as the screen shows them, nominally 0..1 but never clamped.
struct Color {
    // A default Color is opaque white, while a default Color32 is black with zero alpha.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow, cyan, magenta;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the light and leaves alpha alone.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Alpha is scaled too, unlike in shaded().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr bool operator==(const Color&) const = default;
};

// Defined out here because a constexpr object needs its type to be complete, which Color is not
// within its own braces.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.02f, 1}, Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1};

constexpr Color lerp(Color from, Color to, float t)
{
    return from + (to - from) * clamp01(t);
}

// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 from(Color c)
    {
        // Adding 0.5 makes the cast round to nearest, so 0.5 becomes 128. The clamp comes first
        // because casting a float outside the byte's range is undefined; it also turns NaN into 0.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    constexpr Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
