/*
 * Reads, writes and blends one animated channel, which is either a property of the object itself
 * or a field of one of its components. Every kind travels as a Sample, so the caller can treat
 * them alike: vectors use xyz, numbers and flags use w, and rotations and colors use all four.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

// The field is reached through an untyped pointer, so T has to be the type that belongs to the
// channel's kind. The component must still exist.
template <class T>
T& fieldOf(const AnimatedValue& value)
{
    return *static_cast<T*>(value.channel.field->in(value.component.get()));
}

} // namespace

std::optional<AnimatedValue> AnimatedValue::of(SceneObject& part, const Channel& channel)
{
    if (!channel.component)
        return AnimatedValue{part, nullptr, channel};
    // Types are compared by address, so only the exact type matches. If the part has two such
    // components, the first is taken.
    for (int i = 0; i < part.componentCount(); ++i)
        if (&part.component(i).type() == channel.component)
            return AnimatedValue{part, part.component(i), channel};
    return std::nullopt;
}

Sample AnimatedValue::read() const
{
    switch (channel.kind) {
    case Kind::position:
        return {part->localPosition()};
    case Kind::rotation:
        return toSample(part->localRotation());
    case Kind::scale:
        return {part->localScale()};
    case Kind::active:
        return {.w = part->isActiveSelf() ? 1.f : 0.f};
    case Kind::number:
        return {.w = fieldOf<float>(*this)};
    case Kind::whole:
        return {.w = static_cast<float>(fieldOf<int>(*this))};
    case Kind::flag:
        return {.w = fieldOf<bool>(*this) ? 1.f : 0.f};
    case Kind::vec2:
        return {toVec3(fieldOf<Vec2>(*this))};
    case Kind::vec3:
        return {fieldOf<Vec3>(*this)};
    // Handled after the switch, so that the function ends in a return.
    case Kind::color:
        break;
    }
    const Color color = fieldOf<Color>(*this);
    return {{color.r, color.g, color.b}, color.a};
}

void AnimatedValue::write(Sample value) const
{
    // A null component is normal for a channel of the object itself, so it stops the write only if
    // the channel names one.
    if (!part || (channel.component && !component))
        return;
    switch (channel.kind) {
    case Kind::position:
        return part->setLocalPosition(value.xyz);
    case Kind::rotation:
        return part->setLocalRotation(toQuat(value));
    case Kind::scale:
        return part->setLocalScale(value.xyz);
    case Kind::active:
        return part->setActive(value.w > 0);
    case Kind::number:
        fieldOf<float>(*this) = value.w;
        break;
    case Kind::whole:
        // A blend can fall between whole numbers; 2.6 is stored as 3, not cut to 2.
        fieldOf<int>(*this) = roundToInt(value.w);
        break;
    case Kind::flag:
        fieldOf<bool>(*this) = value.w > 0;
        break;
    case Kind::vec2:
        fieldOf<Vec2>(*this) = value.xyz.xy();
        break;
    case Kind::vec3:
        fieldOf<Vec3>(*this) = value.xyz;
        break;
    case Kind::color:
        fieldOf<Color>(*this) = {value.xyz.x, value.xyz.y, value.xyz.z, value.w};
        break;
    }
}

Sample AnimatedValue::blend(Sample from, Sample to, float t) const
{
    // A switch has no halfway, so it takes the target at once, even at t = 0. From t = 1 on the
    // target comes back exactly, with no overshoot.
    if (t >= 1 || channel.isSwitch())
        return to;
    if (channel.kind == Kind::rotation)
        return toSample(lerp(toQuat(from), toQuat(to), t));
    // Going from 2 to 6 at t = 0.25 gives 3.
    return from + (to - from) * t;
}

} // namespace engine
