/*
 * Puts copies of authored props on hand-placed nodes when the component starts. An entry with at
 * least one node gets a parked, switched-off original, and each of its nodes then receives a copy
 * that shares the original's scan.
 */
#include "planet/props/staticPropManager.h"

#include "planet/props/parkedProp.h"

static const Registered<staticPropManager> registered;

void staticPropManager::staticProp::describe(Type<staticProp>& type)
{
    type.field("prop", &staticProp::prop).field("spawnNodes", &staticProp::spawnNodes);
}

void staticPropManager::describe(Type<staticPropManager>& type)
{
    type.field("staticProps", &staticPropManager::staticProps);
}

void staticPropManager::onStart()
{
    for (int i = 0; i < countOf(staticProps); ++i)
        if (!staticProps[i].spawnNodes.empty())
            placeAll(i);
}

void staticPropManager::placeAll(int entryIndex)
{
    const staticProp& entry = staticProps[entryIndex];
    SceneObject& parked = parkedProp::create(entry.prop);
    parked.broadcast("setupClone");
    parkedProp::createScan(parked);
    parked.setActive(false);

    for (int i = 0; i < countOf(entry.spawnNodes); ++i) {
        // An exception costs only its own node: it is logged with both indices and the loop goes
        // on to the next.
        try {
            place(parked, *entry.spawnNodes[i]);
        } catch (const std::exception& failure) {
            Log::fault("Exception spawning a static prop on [{}]. Static Prop [{}], SpawnNode [{}]. Exception:\n{}",
                       description(), entryIndex, i, failure.what());
        }
    }
}

void staticPropManager::place(const SceneObject& parked, SceneObject& node)
{
    // Only the node's yaw is used, so a prop on a tilted node still stands upright.
    SceneObject& copy = instantiate(parked, node.position(), Quat::euler(0, node.eulerAngles().y, 0));
    parkedProp::shareScan(parked, copy);
    copy.setParent(object());
    // The copy of a switched-off original starts switched off, and is turned on only once it has
    // its scan and parent.
    copy.setActive(true);
    node.setActive(false);
}
