/*
 * Works out what a track gives at one moment, and where in the clip that moment lies. A state's
 * running progress becomes a place from 0 to 1; keyed tracks are then sampled by seconds, waves by
 * progress and phase. Nothing here keeps state between calls.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

float eased(Track::Ease ease, float t)
{
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
    case Track::Ease::smooth:
        return t * t * (3 - 2 * t);
    case Track::Ease::in:
        return t * t;
    case Track::Ease::out:
        return 1 - left * left * left;
    case Track::Ease::overshoot:
        // Halfway this gives 1 + 0.25 * (1.7 - 1.35) = 1.0875, past the target, yet it still
        // starts at 0 and ends at 1.
        return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Track::Ease::step:
        return 0;
    case Track::Ease::linear:
    case Track::Ease::spline:
        break;
    }
    return t;
}

// The change per second with which a spline passes a key.
Sample slopeAt(const std::vector<Track::Key>& keys, std::size_t index)
{
    // At either end the key itself is one of the two, so there must be at least two keys.
    const Track::Key& before = keys[index == 0 ? 0 : index - 1];
    const Track::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) * (1 / (after.time - before.time));
}

} // namespace

// Needs at least one key, in rising order of time. Before the first key and from the last one on,
// that key's value holds.
Sample Track::keyedAt(float seconds) const
{
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& from = next[-1];
    if (next == keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (seconds - from.time) / span;
    if (ease != Ease::spline)
        return from.value + (next->value - from.value) * eased(ease, t);

    const auto index = static_cast<std::size_t>(next - keys.begin());
    // The bend is 0 at t = 0 and t = 1, so the curve still meets both keys exactly.
    const Sample bend = slopeAt(keys, index - 1) * (1 - t) - slopeAt(keys, index) * t;
    return from.value + (next->value - from.value) * eased(Ease::smooth, t) + bend * (span * t * (1 - t));
}

Sample Track::waveAt(float progress, float phase) const
{
    const float cycle = progress * cycles + phase;
    const float angle = cycle * 2 * pi;
    switch (shape) {
    case Shape::hump:
        return amplitude * (0.5f - 0.5f * std::cos(angle));
    case Shape::lift:
        return amplitude * std::max(0.f, std::sin(angle));
    case Shape::bounce:
        return amplitude * std::abs(std::sin(angle / 2));
    case Shape::spin:
        return amplitude * (cycle - std::floor(cycle));
    // The three weights add up to 1, which keeps the sum within the amplitude.
    case Shape::jitter:
        return amplitude * (0.5f * std::sin(angle) + 0.3f * std::sin(3 * angle + 1) + 0.2f * std::sin(7 * angle + 2));
    case Shape::sine:
        break;
    }
    return amplitude * std::sin(angle);
}

float AnimationClip::placeAt(float progress) const
{
    // Rounding down makes backward play wrap as well: -0.25 becomes 0.75.
    const float place = loop ? progress - std::floor(progress) : clamp01(progress);
    return reverse ? 1 - place : place;
}

} // namespace engine
