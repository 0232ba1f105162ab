/*
 * Describes the development aids to the engine, and gives two of them behaviour: one restores the
 * time scale on its way out, the other reports clicks on its object.
 */
#include "ui/motion/uiDebugAids.h"

#include "engine/input/Input.h"
#include "engine/widgets/Page.h"

static const Registered<hideCheatsObject, debugEventSelect, debugTimer, debugUIRaycast> registered;

void debugEventSelect::describe(Type<debugEventSelect>& type)
{
    // For looking into a selection by hand.
    type.unplaced(Unplaced::development);
    type.field("showDebug", &debugEventSelect::showDebug);
}

void debugTimer::describe(Type<debugTimer>& type)
{
    // For fast-forwarding by hand while looking into a scene.
    type.unplaced(Unplaced::development);
    type.field("timeScale", &debugTimer::timeScale)
        .field("fastForwardTo", &debugTimer::fastForwardTo)
        .field("fastForwardSpeed", &debugTimer::fastForwardSpeed);
}

void debugTimer::onDestroy()
{
    // Only a scale above 1 is undone, so a pause or slow motion in force is kept.
    if (Time::scale() > 1)
        Time::setScale(1);
}

void debugUIRaycast::update()
{
    if (Input::pressed(MouseButton::left))
        PerformRaycast();
}

void debugUIRaycast::PerformRaycast()
{
    // The very same object must be hit; a click that lands on a child logs nothing.
    if (Page().objectAt(Input::pointer()) == &object())
        Log::info("{}", object().name());
}
