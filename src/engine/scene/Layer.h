#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Each object is on one of 32 layers, which content/project.yaml names.
namespace Layer {

inline constexpr int count = 32;
inline constexpr int standard = 0;
// Rays skip these layers unless their mask names them.
inline constexpr int ignoreRays = 2;
// A model's fills that only walkers meet.
inline constexpr int walkerFill = 3;

// -1 when there is none.
int named(std::string_view name);
// Empty for an unnamed layer.
std::string nameOf(int layer);

} // namespace Layer

struct LayerMask {
    std::uint32_t bits = 0;

    static const LayerMask all, rays;

    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < Layer::count ? 1u << layer : 0}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::all{~0u},
    LayerMask::rays = ~(LayerMask::only(Layer::ignoreRays) | LayerMask::only(Layer::walkerFill));

} // namespace engine
