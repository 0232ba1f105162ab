/*
 * Moves, scales, poses and animates scene objects, with one small component for each effect. The
 * effects share no state; each keeps its own timer or starting values. Those that work from a
 * starting pose read it once in onStart, and update computes from that copy, so the object must be
 * in place before the component starts.
 */
#include "world/behaviours/movers.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"

namespace {

// The engine has a function of the same name.
const Registered<class ::pingPong, pulseScale, moveOnStart, roboticArm, animateObject> registered;

// Seconds for which a picked parameter stays true.
constexpr float pulseTime = 0.1f;

} // namespace

void pingPong::describe(Type<pingPong>& type)
{
    type.field("pingTo", &pingPong::pingTo).field("speed", &pingPong::speed);
}

void pingPong::onStart()
{
    legStart = object().position();
    legEnd = legStart + pingTo;
}

void pingPong::update()
{
    // goTime is the share of the leg covered, so a speed of 0.5 gives a leg of two seconds. At 1
    // the ends are swapped and the count restarts, which sends the object back.
    goTime += Time::delta() * speed;
    object().setPosition(lerp(legStart, legEnd, goTime));
    if (goTime >= 1) {
        goTime = 0;
        std::swap(legStart, legEnd);
    }
}

void pulseScale::describe(Type<pulseScale>& type)
{
    type.field("scale", &pulseScale::scale).field("speed", &pulseScale::speed);
}

void pulseScale::onStart()
{
    restScale = object().localScale().x;
}

void pulseScale::update()
{
    // With scale 1.1 the factor is 1 - 0.1 * sin, so it runs between 0.9 and 1.1. Working from
    // restScale, not from the present scale, keeps the swing from building up.
    object().setLocalScale(Vec3::one * (restScale * (1 + (1 - scale) * std::sin(Time::now() * speed))));
}

void moveOnStart::describe(Type<moveOnStart>& type)
{
    type.field("target", &moveOnStart::target)
        .field("position", &moveOnStart::position)
        .field("rotation", &moveOnStart::rotation)
        .field("useLocal", &moveOnStart::useLocal);
}

void moveOnStart::onEnable()
{
    if (!target)
        target = object();
    if (useLocal) {
        target->setLocalPosition(position);
        target->setLocalEulerAngles(rotation);
    } else {
        target->setPosition(position);
        target->setEulerAngles(rotation);
    }
}

void roboticArm::describe(Type<roboticArm>& type)
{
    type.field("animator", &roboticArm::animator)
        .field("parameters", &roboticArm::parameters)
        .field("attackSpeed", &roboticArm::attackSpeed);
}

void roboticArm::update()
{
    counter += Time::delta();
    if (counter > attackSpeed) {
        counter = 0;
        start(pulse(Random::pick(parameters)));
    }
}

// The name is taken by value because the routine outlives the call that starts it.
Routine roboticArm::pulse(std::string parameter)
{
    animator->setBool(parameter, true);
    co_await seconds(pulseTime);
    animator->setBool(parameter, false);
}

void animateObject::describe(Type<animateObject>& type)
{
    type.field("text", &animateObject::text)
        .field("textAnimation", &animateObject::textAnimation)
        .field("loopingImage", &animateObject::loopingImage)
        .field("animation", &animateObject::animation)
        .field("animationSpeed", &animateObject::animationSpeed);
}

void animateObject::update()
{
    counter += Time::delta() * animationSpeed;
    if (counter > 1) {
        counter = 0;
        ++page;
    }
    // Both lists share page, each wrapped at its own size: counted from 0, page 5 shows picture 2
    // of three and text 1 of four. An empty list is skipped, since a remainder by zero is
    // undefined.
    if (loopingImage && !animation.empty())
        loopingImage->sprite = animation[page % animation.size()];
    if (text && !textAnimation.empty())
        text->text = textAnimation[page % textAnimation.size()];
}
