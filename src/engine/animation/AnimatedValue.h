#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;

// One channel of one object. Once the object or its component is gone, writing does nothing.
struct AnimatedValue {
    Ref<SceneObject> part;
    Ref<Component> component;
    Channel channel;

    // None when the channel is the field of a component that the part lacks.
    static std::optional<AnimatedValue> of(SceneObject& part, const Channel& channel);

    Sample read() const;
    void write(Sample value) const;
    Sample blend(Sample from, Sample to, float t) const;

    bool operator==(const AnimatedValue&) const = default;
};

inline Sample toSample(Quat q)
{
    return {{q.x, q.y, q.z}, q.w};
}

inline Quat toQuat(Sample s)
{
    return {s.xyz.x, s.xyz.y, s.xyz.z, s.w};
}

} // namespace engine
