/*
 * Moves the gun each frame by easing its height towards a target: a sine wave on the ground, or a
 * lag against the vertical speed in a jump.
 */
#include "player/feedback/gunBob.h"

#include "engine/physics/CharacterController.h"

namespace {

const Registered<gunBob> registered;

// Radians a second.
constexpr float frequency = 11;
constexpr float amplitude = 1.f / 500;
constexpr float easing = 16;
// Rising faster than this is a jump.
constexpr float jumpSpeed = 2;
constexpr float lagPerSpeed = 0.003f;
constexpr float longestLag = 0.03f;

} // namespace

void gunBob::describe(Type<gunBob>& type)
{
    type.field("targetC", &gunBob::targetC);
}

void gunBob::update()
{
    const Vec3 velocity = targetC->velocity();
    // Once set, this holds through the peak and the fall until landing. Walking off a ledge never
    // sets it, as the player does not rise.
    canJumpAnim = !targetC->isGrounded() && (canJumpAnim || velocity.y > jumpSpeed);
    if (canJumpAnim)
        return lagBehindJump(velocity.y);
    if (velocity.flat().normalized() != Vec3::zero)
        phase = repeat(phase + frequency * Time::delta(), 2 * pi);
    easeToHeight(std::sin(phase) * amplitude);
}

void gunBob::lagBehindJump(float verticalSpeed)
{
    // Rising at 5 lowers the gun by 0.015, falling raises it, and from 10 on the lag stays at
    // 0.03.
    const float lag = clamp(-lagPerSpeed * verticalSpeed, -longestLag, longestLag);
    easeToHeight(lag);
    const Quat rolled = Quat::euler(object().localEulerAngles().withZ(lag));
    object().setLocalRotation(lerp(object().localRotation(), rolled, Time::delta() * easing));
}

void gunBob::easeToHeight(float offset)
{
    const Vec3 position = object().localPosition();
    object().setLocalPosition(lerp(position, position.withY(origY + offset), Time::delta() * easing));
}
