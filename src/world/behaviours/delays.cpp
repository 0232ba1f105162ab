/*
 * Apart from `disableRigidBody` and `objectLife`, the components here start a coroutine in
 * `onStart` or `onEnable` that waits out a delay and then acts. Those two count a public field
 * down in `update` instead, so the field holds the time left, not the time configured.
 */
#include "world/behaviours/delays.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "player/camera/cameraManager.h"

namespace {

const Registered<delayActivate, deactivateObject, delayScale, delayShake, delayUnparent, disableAnimator,
                 disableRigidBody, objectLife, setAnimation>
    registered;

} // namespace

void delayActivate::describe(Type<delayActivate>& type)
{
    type.field("activateObject", &delayActivate::activateObject)
        .field("startDelay", &delayActivate::startDelay)
        .field("timeOnScreen", &delayActivate::timeOnScreen)
        .field("useOnEnable", &delayActivate::useOnEnable);
}

void delayActivate::onEnable()
{
    // `onEnable` and `onStart` test the same flag in opposite ways, so the first appearance starts
    // one run, not two.
    if (useOnEnable)
        start(run());
}

void delayActivate::onStart()
{
    if (!useOnEnable)
        start(run());
}

Routine delayActivate::run()
{
    co_await seconds(startDelay);
    if (!activateObject)
        co_return;
    activateObject->setActive(true);
    // A time of 0 or less leaves the object shown. With the default times of 0 and 10 it is hidden
    // about 10 seconds after the run began.
    if (timeOnScreen <= 0)
        co_return;
    co_await seconds(timeOnScreen);
    // Tested again because the object may have been destroyed during the wait.
    if (activateObject)
        activateObject->setActive(false);
}

void deactivateObject::describe(Type<deactivateObject>& type)
{
    type.field("target", &deactivateObject::target).field("delay", &deactivateObject::delay);
}

void deactivateObject::onStart()
{
    start(run());
}

Routine deactivateObject::run()
{
    co_await seconds(delay);
    (target ? *target : object()).setActive(false);
}

void delayScale::describe(Type<delayScale>& type)
{
    type.field("delay", &delayScale::delay)
        .field("transitionTime", &delayScale::transitionTime)
        .field("endScale", &delayScale::endScale)
        .field("target", &delayScale::target);
}

void delayScale::onStart()
{
    start(run());
}

Routine delayScale::run()
{
    co_await seconds(delay);
    if (!target)
        target = object();
    // Read after the delay, so a change of scale made while waiting becomes the starting point.
    const Vec3 startScale = target->localScale();
    for (float progress = 0; progress < 1 && target;) {
        // Progress grows before it is used, so the last step has a weight of at least 1. With a
        // `transitionTime` of 1 and frames of 0.25 s the weights are 0.25, 0.5, 0.75 and 1. A time
        // of 0 or less goes to `endScale` in a single step.
        progress += transitionTime > 0 ? Time::delta() / transitionTime : 1;
        target->setLocalScale(lerp(startScale, endScale, progress));
        co_await endOfFrame();
    }
}

void delayShake::describe(Type<delayShake>& type)
{
    type.field("delay", &delayShake::delay).field("shakeTime", &delayShake::shakeTime);
}

void delayShake::onStart()
{
    start(run());
}

Routine delayShake::run()
{
    co_await seconds(delay);
    if (const auto camera = cameraManager::Instance())
        camera->doCameraShake(shakeTime);
}

void delayUnparent::describe(Type<delayUnparent>& type)
{
    type.field("target", &delayUnparent::target)
        .field("reparentTo", &delayUnparent::reparentTo)
        .field("delay", &delayUnparent::delay);
}

void delayUnparent::onStart()
{
    start(run());
}

Routine delayUnparent::run()
{
    co_await seconds(delay);
    if (target)
        target->setParent(reparentTo);
    setEnabled(false);
}

void disableAnimator::describe(Type<disableAnimator>& type)
{
    type.field("delay", &disableAnimator::delay);
}

void disableAnimator::onStart()
{
    start(run());
}

Routine disableAnimator::run()
{
    co_await seconds(delay);
    // Looked up only after the delay; the object must carry an animator by then.
    get<Animator>()->setEnabled(false);
}

void disableRigidBody::describe(Type<disableRigidBody>& type)
{
    type.field("time", &disableRigidBody::time).field("rb", &disableRigidBody::rb);
}

void disableRigidBody::onStart()
{
    // A body assigned in the scene is kept. `update` relies on there being one, either assigned or
    // on this object.
    if (!rb)
        rb = get<RigidBody>();
}

void disableRigidBody::update()
{
    time -= Time::delta();
    // The countdown stays at or below 0, so a body that something else makes movable later is held
    // again in the next update.
    if (time <= 0 && !rb->isKinematic())
        rb->setKinematic(true);
}

void objectLife::describe(Type<objectLife>& type)
{
    type.field("life", &objectLife::life);
}

void objectLife::update()
{
    life -= Time::delta();
    // With the default of 1 and frames of 0.25 s, the object goes in the fourth update; a life of
    // 0 ends in the first.
    if (life <= 0)
        object().destroy();
}

void setAnimation::describe(Type<setAnimation>& type)
{
    type.field("animationName", &setAnimation::animationName)
        .field("targetAnimator", &setAnimation::targetAnimator)
        .field("delay", &setAnimation::delay)
        .field("forceReset", &setAnimation::forceReset);
}

void setAnimation::onEnable()
{
    // An animator found here is kept for later enablings. If there is none, no routine starts.
    if (!targetAnimator)
        targetAnimator = get<Animator>();
    if (targetAnimator)
        start(run());
}

Routine setAnimation::run()
{
    // A delay of 0 skips the wait altogether, so the state is not held back by a wait of no
    // length.
    if (delay != 0)
        co_await seconds(delay);
    if (targetAnimator && (forceReset || targetAnimator->currentState() != animationName))
        targetAnimator->play(animationName);
}
