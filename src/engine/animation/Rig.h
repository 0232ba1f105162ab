#pragma once

#include "engine/animation/AnimatedValue.h"
#include "engine/scene/Codec.h"

namespace engine {

class AnimationSet;

// The parts that a set of clips moves below one animator, with their rest pose. A channel is written only while the
// playing clip has a track for it, and once more to bring it back to rest afterwards.
class Rig {
public:
    // Puts whatever it has moved so far back to rest, then takes the pose it finds as the rest pose.
    // The set must outlive the binding.
    void bind(SceneObject& root, const AnimationSet& set);

    // Notes the pose to fade from.
    void startFade();
    // `weight` is how far the fade has come.
    void pose(std::size_t state, const AnimationClip& clip, float progress, float weight);

    // A clone's rig keeps the rest pose of the copied parts, and has to be bound again.
    void remap(const Remap& copies);

private:
    struct Target {
        AnimatedValue value;
        Sample rest;
        Sample shown;
        Sample fadingFrom;
        bool displaced = false;
    };

    // A track at work on one target.
    struct Drive {
        std::size_t target = 0;
        const Track* track = nullptr;
        float phase = 0;
        // -1 on the axes that mirroring turns round.
        Vec3 signs = Vec3::one;
    };

    void release(const SceneObject& root);
    void addDrives(std::vector<Drive>& drives, SceneObject& root, const Track& track);
    std::size_t targetFor(const AnimatedValue& value);
    static Sample evaluate(const Target& target, std::span<const Drive> drives, float place, float length);

    std::vector<Target> targets;
    // For each state, sorted by target.
    std::vector<std::vector<Drive>> drivesOfStates;
    bool cloned = false;
};

template <>
struct Codec<Rig> {
    static void remap(Rig& rig, const Remap& copies) { rig.remap(copies); }
};

} // namespace engine
