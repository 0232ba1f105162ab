#pragma once

#include "engine/content/Node.h"

namespace engine {

struct FieldInfo;
struct TypeInfo;

// The value of any channel: a number, a vector, a colour or a rotation.
struct Sample {
    Vec3 xyz;
    float w = 0;

    Sample operator+(Sample s) const { return {xyz + s.xyz, w + s.w}; }
    Sample operator-(Sample s) const { return {xyz - s.xyz, w - s.w}; }
    Sample operator*(float s) const { return {xyz * s, w * s}; }
};

// Something about an object that a clip can write.
struct Channel {
    enum class Kind { position, rotation, scale, active, number, whole, flag, vec2, vec3, color };

    Kind kind = Kind::position;
    // For a component's field.
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;

    bool isSwitch() const { return kind == Kind::active || kind == Kind::flag; }
    bool operator==(const Channel&) const = default;
};

// Moves one channel of the parts that match its names, by keys or as a wave.
struct Track {
    // An offset adds to the rest pose and to other tracks; a value stands in for the rest pose; an aim is a point to
    // face.
    enum class Meaning { offset, value, aim };
    enum class Ease { smooth, linear, in, out, overshoot, step, spline };
    enum class Shape { sine, hump, lift, bounce, spin, jitter };

    struct Key {
        float time = 0;
        Sample value;
    };

    // Names, each a scalar so that an error can point at it.
    std::vector<Node> parts;
    Channel channel;
    Meaning meaning = Meaning::offset;
    // Parts on the left move as the mirror image of those on the right.
    bool mirror = false;

    // None for a wave.
    std::vector<Key> keys;
    Ease ease = Ease::smooth;

    Sample amplitude;
    Shape shape = Shape::sine;
    // In one length of the clip.
    float cycles = 1;
    // In cycles, dealt out to the parts in turn.
    std::vector<float> phases{0};
    // The delay from each part to the next, in cycles.
    float stagger = 0;
    // Legs that are side by side, or one behind the other, move half a cycle apart.
    bool gait = false;

    Sample keyedAt(float seconds) const;
    Sample waveAt(float progress, float phase) const;
};

struct AnimationClip {
    // In seconds; never 0.
    float length = 1;
    bool loop = false;
    bool reverse = false;
    std::vector<Track> tracks;

    // Reads `length`, `loop`, `reverse`, `ease`, `keys` and `waves`.
    static AnimationClip read(const Node& recipe);

    // Where in the clip, 0..1, a state with that progress is.
    float placeAt(float progress) const;
};

} // namespace engine
