/*
 * Turns objects by keeping a yaw of its own and writing the whole rotation each frame while
 * active, so other changes to that rotation are overwritten. objectSpinner runs at a steady speed,
 * at once or after callEvent. totemSpinner waits out a delay after callEvent, then speeds up while
 * it rises.
 */
#include "world/behaviours/spinners.h"

namespace {

const Registered<objectSpinner, totemSpinner> registered;

constexpr float spinUpTime = 4;

} // namespace

void objectSpinner::describe(Type<objectSpinner>& type)
{
    type.field("speed", &objectSpinner::speed)
        .field("angle", &objectSpinner::angle)
        .field("unscaled", &objectSpinner::unscaled)
        .field("useLocalRotation", &objectSpinner::useLocalRotation)
        .field("lockXZ", &objectSpinner::lockXZ)
        .field("requiresEvent", &objectSpinner::requiresEvent)
        .field("x", &objectSpinner::x)
        .field("z", &objectSpinner::z)
        .message("callEvent", &objectSpinner::callEvent);
}

void objectSpinner::onStart()
{
    if (!lockXZ)
        return;
    // Read in the same space that update writes in, or the kept tilt would be wrong below a turned
    // parent. Without lockXZ, the x and z set as fields are used.
    const Vec3 angles = useLocalRotation ? object().localEulerAngles() : object().eulerAngles();
    x = angles.x;
    z = angles.z;
}

void objectSpinner::callEvent()
{
    requiresEvent = false;
}

void objectSpinner::update()
{
    if (requiresEvent)
        return;
    // Wrapping keeps the yaw small: 350 degrees plus a step of 20 gives 10.
    angle = repeat(angle + speed * (unscaled ? Time::realDelta() : Time::delta()), 360);
    if (useLocalRotation)
        object().setLocalEulerAngles({x, angle, z});
    else
        object().setEulerAngles({x, angle, z});
}

void totemSpinner::describe(Type<totemSpinner>& type)
{
    type.field("speed", &totemSpinner::speed)
        .field("startDelay", &totemSpinner::startDelay)
        .field("invert", &totemSpinner::invert)
        .field("actualSpeed", &totemSpinner::actualSpeed)
        .field("doSpin", &totemSpinner::doSpin)
        .message("callEvent", &totemSpinner::callEvent);
}

void totemSpinner::onStart()
{
    // The rise is measured from here. Measured from the present position, the goal would climb
    // along with the object.
    restPosition = object().position();
    angle = object().eulerAngles().y;
}

void totemSpinner::callEvent()
{
    start(spinUp());
}

Routine totemSpinner::spinUp()
{
    co_await seconds(startDelay);
    doSpin = true;
}

void totemSpinner::update()
{
    if (!doSpin)
        return;
    angle = repeat(angle + (invert ? -actualSpeed : actualSpeed) * Time::delta(), 360);
    object().setEulerAngles({0, angle, 0});
    goTime += Time::delta() / spinUpTime;
    // goTime, the weight, takes four seconds to reach 1, but each step starts from the present
    // position, so the object arrives well before that.
    object().setPosition(lerp(object().position(), restPosition + Vec3::up, goTime));
    // A speed of 200 gains 50 a second until full speed is reached.
    if (actualSpeed < speed)
        actualSpeed += speed * Time::delta() / spinUpTime;
}
