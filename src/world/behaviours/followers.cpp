/*
 * In each update these components take something over from another object: its place, its
 * direction, its field of view or its light's colour. Those with a speed blend from their current
 * value by frame time multiplied by speed, so they slow down as the gap closes. The others take
 * the new value at once.
 */
#include "world/behaviours/followers.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<lerpOffset, lerpToTarget, lookAtTarget, facePlayer, followTarget, matchFieldOfView, matchLight>
    registered;

} // namespace

void lerpOffset::describe(Type<lerpOffset>& type)
{
    type.field("target", &lerpOffset::target)
        .field("offset", &lerpOffset::offset)
        .field("lerpSpeed", &lerpOffset::lerpSpeed);
}

void lerpOffset::update()
{
    // The offset is added along the world's axes and does not turn with the target. With a
    // `lerpSpeed` of 4 and frames of 0.025 s, a tenth of the gap closes each time: 10 units become
    // 9, then 8.1.
    if (target)
        object().setPosition(lerp(object().position(), target->position() + offset, Time::delta() * lerpSpeed));
}

void lerpToTarget::describe(Type<lerpToTarget>& type)
{
    type.field("lerpTarget", &lerpToTarget::lerpTarget).field("speed", &lerpToTarget::speed);
}

void lerpToTarget::update()
{
    // `lerpTarget` must stay set for as long as this component runs.
    object().setPosition(lerp(object().position(), lerpTarget->position(), Time::delta() * speed));
}

void lookAtTarget::describe(Type<lookAtTarget>& type)
{
    type.field("target", &lookAtTarget::target)
        .field("lerpSpeed", &lookAtTarget::lerpSpeed)
        .field("forceInitialAngle", &lookAtTarget::forceInitialAngle);
}

void lookAtTarget::onStart()
{
    // A weight of 1 makes the whole turn at once, so the easing in `update` starts from the right
    // angle.
    if (forceInitialAngle)
        turn(1);
}

void lookAtTarget::update()
{
    turn(Time::delta() * lerpSpeed);
}

void lookAtTarget::turn(float weight)
{
    if (!target)
        return;
    const Vec3 direction = (target->position() - object().position()).normalized();
    // At the same position there is no direction to look in, so the last `lookRot` stays in use.
    if (direction != Vec3::zero)
        lookRot = Quat::lookRotation(direction);
    object().setLocalRotation(slerp(object().localRotation(), lookRot, weight));
}

void facePlayer::describe(Type<facePlayer>& type)
{
    type.field("target", &facePlayer::target);
}

void facePlayer::update()
{
    // With a target, this turns to face it. Without one it copies only the player's y angle, so it
    // points the same way as the player and stays upright.
    if (target)
        object().lookAt(target->position());
    else if (playerControls::player)
        object().setEulerAngles({0, playerControls::player->eulerAngles().y, 0});
}

void followTarget::describe(Type<followTarget>& type)
{
    type.field("target", &followTarget::target)
        .field("xOffset", &followTarget::xOffset)
        .field("yOffset", &followTarget::yOffset)
        .field("zOffset", &followTarget::zOffset)
        .field("useX", &followTarget::useX)
        .field("useY", &followTarget::useY)
        .field("useZ", &followTarget::useZ)
        .field("useRotation", &followTarget::useRotation);
}

void followTarget::update()
{
    // An empty target is replaced by the player, and following begins with the next update. If
    // there is no player yet, this is tried again each time.
    if (!target) {
        target = playerControls::player;
        return;
    }
    const Vec3 own = object().position();
    const Vec3 goal = target->position() + Vec3{xOffset, yOffset, zOffset};
    // An axis that is switched off keeps its own coordinate: from (1, 2, 3) with a goal of (5, 6,
    // 7) and `useY` off, the result is (5, 2, 7).
    object().setPosition({useX ? goal.x : own.x, useY ? goal.y : own.y, useZ ? goal.z : own.z});
    if (useRotation)
        object().setRotation(target->rotation());
}

void matchFieldOfView::describe(Type<matchFieldOfView>& type)
{
    type.field("matchCamera", &matchFieldOfView::matchCamera);
}

void matchFieldOfView::onStart()
{
    cam = get<Camera>();
}

void matchFieldOfView::update()
{
    // Without a `matchCamera` the own field of view is left as it is. With one, this object needs
    // a camera of its own.
    if (matchCamera)
        cam->fieldOfView = matchCamera->fieldOfView;
}

void matchLight::describe(Type<matchLight>& type)
{
    type.field("lightToMatch", &matchLight::lightToMatch).field("speed", &matchLight::speed);
}

void matchLight::onStart()
{
    lght = get<Light>();
}

void matchLight::update()
{
    // Only the colour follows; the light's other settings stay its own. Both lights must be
    // present.
    lght->color = lerp(lght->color, lightToMatch->color, Time::delta() * speed);
}
