/*
 * Collects digits from the keys, compares them with the code once enough are in, and shows the
 * result by sound and colour. A phoneButton passes its number to pressedNumber(), and
 * updateSequence() hands over to checkResult() when the entry is long enough. `canUse` is the
 * lock: checkResult() clears it, and only applyReset() sets it again, either after a failure or
 * through `autoReset`.
 */
#include "world/puzzles/phoneSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Text.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<phoneSystem, phoneButton> registered;

constexpr float failureTime = 2;
constexpr float keyReach = 3;

} // namespace

void phoneSystem::describe(Type<phoneSystem>& type)
{
    type.field("password", &phoneSystem::password)
        .field("succeedSound", &phoneSystem::succeedSound)
        .field("failedSound", &phoneSystem::failedSound)
        .field("oneSound", &phoneSystem::oneSound)
        .field("twoSound", &phoneSystem::twoSound)
        .field("threeSound", &phoneSystem::threeSound)
        .field("text", &phoneSystem::text)
        .field("targetRenderer", &phoneSystem::targetRenderer)
        .field("targetMaterial", &phoneSystem::targetMaterial)
        .field("normalColor", &phoneSystem::normalColor)
        .field("failedColor", &phoneSystem::failedColor)
        .field("succeedColor", &phoneSystem::succeedColor)
        .field("eventObject", &phoneSystem::eventObject)
        .field("autoReset", &phoneSystem::autoReset)
        .field("resetDelay", &phoneSystem::resetDelay)
        .state("currentSequence", &phoneSystem::currentSequence)
        .state("canUse", &phoneSystem::canUse)
        .message("pressedNumber", &phoneSystem::pressedNumber);
}

void phoneSystem::onStart()
{
    // A keypad without any renderer still works, as setColor() then does nothing.
    if (!targetRenderer)
        targetRenderer = get<Renderer>();
    setColor(normalColor);
}

void phoneSystem::update()
{
    // The counter runs only while the keypad is locked. Without `autoReset` a solved keypad stays
    // locked, while a failed one is still released by failAnimation().
    if (!autoReset || canUse)
        return;
    resetCounter += Time::delta();
    if (resetCounter >= resetDelay)
        applyReset();
}

void phoneSystem::pressedNumber(int num)
{
    // Keys pressed while a result is showing are dropped, not queued. With an empty code no key is
    // accepted at all.
    if (canUse && currentSequence.size() < password.size())
        updateSequence(num);
}

void phoneSystem::updateSequence(int num)
{
    if (num >= 1 && num <= 3)
        doSound(num == 1 ? oneSound : num == 2 ? twoSound : threeSound);
    currentSequence += std::to_string(num);
    text->text = currentSequence;
    // A key of several digits may overshoot the code.
    if (currentSequence.size() >= password.size())
        checkResult();
}

void phoneSystem::checkResult()
{
    // Locked before the outcome is handled, so no key can change the entry while the failure
    // colour shows.
    canUse = false;
    if (currentSequence == password)
        succeeded();
    else
        failed();
}

void phoneSystem::succeeded()
{
    doSound(succeedSound);
    setColor(succeedColor);
    if (eventObject)
        eventObject->broadcast("callEvent");
}

void phoneSystem::failed()
{
    doSound(failedSound);
    start(failAnimation());
}

Routine phoneSystem::failAnimation()
{
    setColor(failedColor);
    co_await seconds(failureTime);
    // Comes 2 seconds after the failure, so with the default `resetDelay` of 3 it is ahead of the
    // automatic reset and sets that counter back to 0.
    applyReset();
}

void phoneSystem::applyReset()
{
    setColor(normalColor);
    canUse = true;
    currentSequence.clear();
    text->text.clear();
    resetCounter = 0;
}

void phoneSystem::setColor(Color color)
{
    if (targetRenderer)
        targetRenderer->material(targetMaterial).setColor(color);
}

void phoneSystem::doSound(const Asset<AudioClip>& sound)
{
    if (const auto source = get<AudioSource>())
        source->playOneShot(sound);
}

void phoneButton::describe(Type<phoneButton>& type)
{
    type.field("buttonNum", &phoneButton::buttonNum)
        .field("targetPhone", &phoneButton::targetPhone)
        .message("doRaycastEvent", &phoneButton::doRaycastEvent);
}

void phoneButton::update()
{
    // Compares identities, so a tap that hits another key or object is ignored here.
    if (const auto tap = worldTap(); tap && &tap->object() == &object())
        doRaycastEvent(tap->distance);
}

void phoneButton::doRaycastEvent(float dist)
{
    // Taps and messages both pass through this test, so the reach of 3 holds for either.
    if (dist < keyReach)
        targetPhone->pressedNumber(buttonNum);
}
