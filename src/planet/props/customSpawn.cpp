/*
 * Spawns one object from a weighted list, either alone or together with a group. Without a group,
 * onStart waits for the delay and then tries once. With one, onEnable subscribes to two static
 * events and announces the spawner at the end of the frame; a peer that hears it raises the match,
 * on which all waiting members spawn, the announcer included. onEnable must come before onStart,
 * which reads `usingForce`.
 */
#include "planet/props/customSpawn.h"

#include "engine/render/Renderer.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<customSpawn> registered;

constexpr int mostRejections = 100;

} // namespace

void customSpawn::cSpawn::describe(Type<cSpawn>& type)
{
    type.field("Object", &cSpawn::Object)
        .field("chance", &cSpawn::chance)
        .field("yOffset", &cSpawn::yOffset)
        .field("startRotation", &cSpawn::startRotation)
        .field("matchTransformRotation", &cSpawn::matchTransformRotation)
        .field("forceActive", &cSpawn::forceActive)
        .field("requiredPref", &cSpawn::requiredPref)
        .field("requiredPrefState", &cSpawn::requiredPrefState);
}

void customSpawn::describe(Type<customSpawn>& type)
{
    type.field("spawns", &customSpawn::spawns)
        .field("spawnChance", &customSpawn::spawnChance)
        .field("setNodeAsParent", &customSpawn::setNodeAsParent)
        .field("delay", &customSpawn::delay)
        .field("disableRenderer", &customSpawn::disableRenderer)
        .field("forceId", &customSpawn::forceId)
        .field("canSpawn", &customSpawn::canSpawn)
        .state("spawned", &customSpawn::spawned)
        .message("spawnItem", &customSpawn::spawnItem);
}

void customSpawn::onEnable()
{
    if (forceId <= 0)
        return;
    usingForce = true;
    forceMatch.add(this, &customSpawn::triggerMatch);
    forceEvent.add(this, &customSpawn::forceWithId);
    start(delayInvoke());
}

void customSpawn::onStart()
{
    if (const Ref<Renderer> marker = get<Renderer>(); marker && disableRenderer)
        marker->setEnabled(false);
    if (!usingForce)
        start(delayThenSpawn());
}

// canSpawn is not set again on enabling, so an ungrouped spawner that was disabled stays spent.
void customSpawn::onDisable()
{
    canSpawn = false;
    usingForce = false;
    forceMatch.remove(this);
    forceEvent.remove(this);
}

Routine customSpawn::delayInvoke()
{
    // Gives other spawners enabled in this frame the time to subscribe before the announcement
    // goes out.
    co_await endOfFrame();
    forceEvent(forceId, object());
}

Routine customSpawn::delayThenSpawn()
{
    if (delay != 0)
        co_await seconds(delay);
    spawnItem();
}

void customSpawn::forceWithId(int id, Ref<SceneObject> t)
{
    // Its own announcement is ignored, so a spawner without a peer never triggers itself.
    if (id == forceId && t != &object())
        forceMatch(forceId);
}

void customSpawn::triggerMatch(int id)
{
    // Several peers may answer one announcement; `spawned` lets only the first match count.
    if (usingForce && id == forceId && !spawned)
        spawnItem();
}

bool customSpawn::spawnItem()
{
    const bool allowed = passesGate();
    // Cleared after the gate has read it and even if the roll failed, so an ungrouped spawner gets
    // a single try.
    canSpawn = false;
    if (!allowed)
        return false;
    // Set before the draw, so a spawner that finds no valid entry counts as spent too.
    spawned = true;
    const cSpawn* entry = drawEntry();
    if (entry)
        spawn(*entry);
    return entry != nullptr;
}

bool customSpawn::passesGate() const
{
    return usingForce ? !spawned : canSpawn && Random::range(0.f, 100.f) <= spawnChance;
}

const customSpawn::cSpawn* customSpawn::drawEntry()
{
    float sum = 0;
    for (cSpawn& entry : spawns) {
        // Lays the weights end to end: 25, 25 and 50 become 0 to 25, 25 to 50 and 50 to 100, and a
        // draw of 60 picks the third. They need not add up to 100.
        entry.min = sum;
        entry.max = sum += entry.chance;
    }

    float drawn = Random::range(0.f, sum);
    int rejections = 0;
    for (int i = 0; i < countOf(spawns);) {
        const cSpawn& entry = spawns[i];
        if (drawn < entry.min || drawn > entry.max) {
            ++i;
            continue;
        }
        if (entry.requiredPref.empty() || saveManager::GetInt(entry.requiredPref) == entry.requiredPrefState)
            return &entry;
        // Without a limit, a refused last entry that holds all the weight would be drawn forever.
        if (++rejections == mostRejections) {
            Log::error("Custom spawn couldn't spawn anything because nothing was a valid item to spawn because of "
                       "playerpref restrictions!");
            return nullptr;
        }
        // The search never turns back, so a refusal makes the whole spawner less likely to spawn.
        drawn = Random::range(0.f, sum);
        // If the third entry is refused and the next draw is 10, the first interval is already
        // behind, so the loop runs out and nothing spawns.
        i = std::max(i, 1);
    }
    return nullptr;
}

void customSpawn::spawn(const cSpawn& entry)
{
    SceneObject& item = instantiate(*entry.Object, object().position() + Vec3::up * entry.yOffset);
    object().broadcast("setIdlePos", Ref(item));
    item.broadcast("setupClone");

    // Parenting comes before the rotation, because local angles are relative to the parent.
    if (setNodeAsParent)
        item.setParent(object());
    if (entry.matchTransformRotation)
        item.setEulerAngles(object().eulerAngles() + entry.startRotation);
    else
        item.setLocalEulerAngles(entry.startRotation);
    if (entry.forceActive)
        item.setActive(true);
}
