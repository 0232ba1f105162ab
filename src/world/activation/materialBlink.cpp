/*
 * Steps a material through timed colours. Each enabling holds the stepping back for startDelay,
 * after which update counts time and showStep applies the current colour and sets how long it
 * stays. An activation switches sequence() to the event colours for good.
 */
#include "world/activation/materialBlink.h"

#include "engine/render/Renderer.h"

namespace {

const Registered<materialBlink> registered;

constexpr float startDelay = 1;

} // namespace

void materialBlink::describe(Type<materialBlink>& type)
{
    type.field("targetMaterial", &materialBlink::targetMaterial)
        .field("colors", &materialBlink::colors)
        .field("eventColors", &materialBlink::eventColors)
        .field("randomizeTimes", &materialBlink::randomizeTimes)
        .field("receiveEvents", &materialBlink::receiveEvents)
        .message("callEvent", &materialBlink::callEvent);
}

void materialBlink::onEnable()
{
    canUse = false;
    start(delayStart());
}

Routine materialBlink::delayStart()
{
    co_await seconds(startDelay);
    canUse = true;
    if (step >= 0)
        showStep();
}

void materialBlink::update()
{
    if (!canUse)
        return;
    counter += Time::delta();
    if (counter > targetTime) {
        // Wraps to the first colour at the end, and turns the -1 of an activation into 0.
        step = step + 1 < countOf(sequence()) ? step + 1 : 0;
        counter = 0;
        showStep();
    }
}

void materialBlink::showStep()
{
    const blinkColor& shown = sequence().at(static_cast<std::size_t>(step));
    // A time of 0.1 gives 0 to 0.2 seconds, so the average stays the same.
    targetTime = randomizeTimes ? Random::range(0.f, shown.time * 2) : shown.time;
    get<Renderer>()->material(targetMaterial).setColor(shown.color);
}

void materialBlink::callEvent()
{
    if (!receiveEvents)
        return;
    usedEvent = true;
    step = -1;
    // Makes the current wait count as over, so update moves on to the first event colour as soon
    // as it may step.
    counter = targetTime;
}
