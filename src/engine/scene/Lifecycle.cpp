/*
 * Owns the tree of scene objects and moves their components from creation to destruction. An
 * object that enters the scene, or whose activity changes, goes through refreshActivity, which
 * sets the flags and then lets refresh run onCreate, onEnable or onDisable. A newly enabled
 * component waits for runFirstRuns and is then listed for the per-frame calls made by tick.
 * Destruction is queued by destroyLater and carried out by finishDestruction. The queues hold
 * Refs, which are tested before use because their targets may be gone by then.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Codec.h"

namespace engine {
namespace {

struct Condemned {
    Ref<SceneObject> object;
    // The game time from which the object is due, not a remaining delay.
    double when;
};

// A component switched on, off and on again before its first run is in here twice; its started
// flag lets only one entry count.
std::vector<Ref<Component>> awaitingFirstRun;
std::array<std::vector<Ref<Component>>, 3> tickLists;
std::vector<Condemned> condemnedObjects;
std::vector<Ref<Component>> condemnedComponents;

unsigned char bitOf(Lifecycle::Tick tick)
{
    return static_cast<unsigned char>(1 << static_cast<int>(tick));
}

} // namespace

std::vector<std::unique_ptr<SceneObject>>& Lifecycle::roots()
{
    static std::vector<std::unique_ptr<SceneObject>> objects;
    return objects;
}

// The caller owns the result, which is not among the roots. Only this top object carries the
// dormant flag; what is added below it stays inactive because its parent is.
std::unique_ptr<SceneObject> Lifecycle::makeDormant(std::string name)
{
    auto object = std::make_unique<SceneObject>(SceneObject::Key{});
    object->objectName = std::move(name);
    object->dormant = true;
    return object;
}

SceneObject& Lifecycle::addChild(SceneObject& parent, std::string name)
{
    return enter(makeDormant(std::move(name)), &parent);
}

// Frees the child at once and without callbacks. It must have a parent, so this does not work for
// a root.
void Lifecycle::erase(SceneObject& child)
{
    std::erase_if(child.parentObject->childObjects, [&](const auto& sibling) { return sibling.get() == &child; });
}

void Lifecycle::erase(Component& component)
{
    auto& components = component.owner->components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Holding the component until the function ends lets its destructor run after the list is
    // whole again.
    const std::unique_ptr<Component> taken = std::move(*place);
    components.erase(place);
}

std::unique_ptr<SceneObject> Lifecycle::dormantCopy(const SceneObject& source)
{
    auto copy = makeDormant(source.name());
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    // The whole tree is built before any field is copied, because a field may refer to a part that
    // comes later. Each value is assigned first and remapped after, so a reference inside the tree
    // ends at the copy. Members that the type does not list as fields keep their defaults.
    copyTree(source, *copy, remap, pairs);
    for (const auto& [original, component] : pairs) {
        for (const FieldInfo& field : original->type().fields) {
            field.ops->assign(field.in(component), field.in(original));
            field.ops->remap(field.in(component), remap);
        }
    }
    return copy;
}

void Lifecycle::copyTree(const SceneObject& source, SceneObject& copy, Remap& remap,
                         std::vector<std::pair<const Component*, Component*>>& pairs)
{
    remap.add(source, copy);
    copy.objectTag = source.objectTag;
    copy.objectLayer = source.objectLayer;
    copy.local = source.local;
    copy.switchedOn = source.switchedOn;
    for (const auto& original : source.components) {
        Component& component = copy.add(original->type());
        // The switch is set directly, without setEnabled: the component is not created yet, so no
        // callback is due.
        component.switchedOn = original->switchedOn;
        remap.add(*original, component);
        pairs.emplace_back(original.get(), &component);
    }
    for (const auto& child : source.childObjects)
        copyTree(*child, addChild(copy, child->name()), remap, pairs);
}

SceneObject& Lifecycle::enter(std::unique_ptr<SceneObject> owned, SceneObject* parent)
{
    SceneObject& object = *(parent ? parent->childObjects : roots()).emplace_back(std::move(owned));
    object.parentObject = parent;
    object.dormant = false;
    object.invalidatePose();
    // Parent and dormant flag are set by now, as collectChanged reads both. Below an inactive
    // parent nothing can become active, so nothing is refreshed.
    if (!parent || parent->activeInScene)
        refreshActivity({&object});
    return object;
}

void Lifecycle::enterChildren(SceneObject& scene)
{
    std::vector<SceneObject*> entering;
    for (auto& child : std::exchange(scene.childObjects, {})) {
        child->parentObject = nullptr;
        child->invalidatePose();
        entering.push_back(roots().emplace_back(std::move(child)).get());
    }
    // One refresh for all, after the last child has become a root, so that the first onCreate
    // already finds its siblings in the scene.
    refreshActivity(entering);
}

// All flags change before the first callback, so each callback sees the finished state.
void Lifecycle::refreshActivity(const std::vector<SceneObject*>& objects)
{
    std::vector<Ref<Component>> changed;
    for (SceneObject* object : objects)
        collectChanged(*object, changed);

    // The game's components find colliders, renderers and animators working in both onEnable and onDisable.
    std::stable_partition(changed.begin(), changed.end(), [](const Ref<Component>& component) {
        // On activation the test is true for built-in components, on deactivation for the others.
        // So built-in ones are enabled first and disabled last, and within each group the order of
        // the tree stays.
        return component->type().builtIn == component->object().isActive();
    });
    for (const Ref<Component>& component : changed)
        if (component)
            refresh(*component);
}

void Lifecycle::collectChanged(SceneObject& object, std::vector<Ref<Component>>& changed)
{
    const bool above = object.parentObject ? object.parentObject->activeInScene : !object.dormant;
    const bool active = above && object.switchedOn && !object.dying;
    // If this object does not change, nothing below it does either, so the walk stops here. A
    // child that is switched off stays inactive when its parent becomes active, and its whole
    // branch is left alone.
    if (active == object.activeInScene)
        return;
    object.activeInScene = active;
    for (const auto& component : object.components) {
        changed.emplace_back(component.get());
        if (!active)
            component->stopAllRoutines();
    }
    for (const auto& child : object.childObjects)
        collectChanged(*child, changed);
}

// Brings a component into line with its flags and does nothing if it already is, so it can be
// called after any change.
void Lifecycle::refresh(Component& component)
{
    if (component.owner->activeInScene && !component.created && !component.doomed) {
        // Set before the call, so that setEnabled inside onCreate, which comes back to refresh,
        // does not create the component again.
        component.created = true;
        Callbacks::guarded(component, [&] { component.onCreate(); });
    }

    // Worked out after onCreate, since that may have switched the component off; then onEnable
    // does not run.
    const bool shouldRun = component.created && component.isActiveAndEnabled();
    if (shouldRun == component.running)
        return;
    component.running = shouldRun;
    if (!shouldRun) {
        Callbacks::guarded(component, [&] { component.onDisable(); });
        return;
    }
    // Only the first run has to be waited for. A component that has had it goes straight back to
    // the per-frame lists.
    if (component.started)
        listForTicks(component);
    else
        awaitingFirstRun.emplace_back(component);
    Callbacks::guarded(component, [&] { component.onEnable(); });
}

void Lifecycle::runFirstRuns()
{
    // First runs may spawn more.
    while (!awaitingFirstRun.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstRun, {})) {
            // A component that is switched off by now loses its entry but not its first run:
            // started is still false, so refresh queues it again when it is switched on.
            if (!component || !component->running || component->started)
                continue;
            component->started = true;
            listForTicks(*component);
            Callbacks::guarded(*component, [&] { component->onStart(); });
        }
    }
}

void Lifecycle::listForTicks(Component& component)
{
    for (const Tick tick : {Tick::physics, Tick::update, Tick::late}) {
        // Listed bits prevent double entries when a component goes off and on between two ticks.
        // With 2 listed and 4 unused, only the tick whose bit is 1 is added.
        if (((component.listedTicks | component.unusedTicks) & bitOf(tick)) == 0) {
            component.listedTicks |= bitOf(tick);
            tickLists[static_cast<std::size_t>(tick)].emplace_back(component);
        }
    }
}

void Lifecycle::markUnused(Component& component, Tick tick)
{
    component.unusedTicks |= bitOf(tick);
}

// Drops from the list, as it goes, whoever no longer needs the call.
void Lifecycle::tick(Tick tick)
{
    const auto callback = tick == Tick::physics  ? &Component::physicsUpdate
                          : tick == Tick::update ? &Component::update
                                                 : &Component::lateUpdate;
    auto& list = tickLists[static_cast<std::size_t>(tick)];
    // Components listed by a callback go behind this count and wait for the next tick. The list
    // may grow and move meanwhile, so entries are reached by index from a fresh begin.
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t staying = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        Component* component = list.begin()[i].get();
        if (!component)
            continue;
        // The base version of a callback sets the unused bit during its one call, and the next
        // pass drops the component here.
        if (!component->running || (component->unusedTicks & bitOf(tick))) {
            component->listedTicks &= ~bitOf(tick);
            continue;
        }
        list.begin()[staying++] = list.begin()[i];
        Callbacks::guarded(*component, [&] { (component->*callback)(); });
    }
    // Closes the gap between the kept and the newly added entries. With 5 entries at the start, 2
    // dropped and 1 added, it erases places 3 and 4 and leaves 4 entries.
    list.erase(list.begin() + staying, list.begin() + count);
}

void Lifecycle::destroyLater(SceneObject& object, double gameSeconds)
{
    if (object.isDormant())
        Log::fault("The template [{}] cannot be destroyed.", object.path());
    else
        condemnedObjects.push_back({object, Time::clock().game + gameSeconds});
}

void Lifecycle::destroyLater(Component& component)
{
    condemnedComponents.emplace_back(component);
}

void Lifecycle::finishDestruction()
{
    // Destruction may condemn more.
    for (bool any = true; any;) {
        any = !condemnedComponents.empty();
        // A component condemned twice is freed at its first entry, and its second Ref is then
        // empty.
        for (const Ref<Component>& component : std::exchange(condemnedComponents, {}))
            if (component)
                destroyNow(*component);

        std::vector<SceneObject*> due;
        // The due objects are only collected here and destroyed afterwards, because their
        // callbacks may add to the list that is being filtered.
        std::erase_if(condemnedObjects, [&](const Condemned& entry) {
            if (entry.object && entry.when <= Time::clock().game)
                due.push_back(entry.object.get());
            return !entry.object || entry.when <= Time::clock().game;
        });
        destroyNow(due);
        any = any || !due.empty();
    }
}

void Lifecycle::destroyScene(bool keptToo)
{
    // What is spawned while the scene goes down goes with it; the limit ends a chain of such spawns.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds; ++round) {
        // Collected in a list of its own, since destroyNow changes the roots.
        std::vector<SceneObject*> doomed;
        for (const auto& root : roots())
            if (keptToo || !root->kept)
                doomed.push_back(root.get());
        destroyNow(doomed);
        finishDestruction();
    }
}

// Nothing is freed before the last callback has run, so the dying can still reach each other.
void Lifecycle::destroyNow(const std::vector<SceneObject*>& objects)
{
    if (objects.empty())
        return;
    // All are marked before the refresh, which treats a dying object as inactive and so runs
    // onDisable throughout before the first onDestroy.
    for (SceneObject* object : objects)
        object->dying = true;
    refreshActivity(objects);

    // True if the object or anything above it is marked.
    const auto isDying = [](const SceneObject* object) {
        while (object && !object->dying)
            object = object->parentObject;
        return object != nullptr;
    };
    // Callbacks may still move objects. One taken out before its own turn lives on; one put in goes too.
    std::vector<SceneObject*> told = objects;
    // Repeats until a pass finds nobody left to tell, because an onDestroy may have put further
    // objects below the dying ones.
    for (bool more = true; std::exchange(more, false);) {
        for (SceneObject* object : objects) {
            for (const Ref<Component>& component : object->getAllBelow<Component>(Search::all)) {
                if (component->doomed || !isDying(component->owner))
                    continue;
                // Marked before its first onDestroy, so an object that this callback moves
                // elsewhere still goes. It joins told so that its new parent's list is searched as
                // well.
                if (!std::exchange(component->owner->dying, true))
                    told.push_back(component->owner);
                more = true;
                notifyDestruction(*component);
            }
        }
    }

    // Takes over the objects and frees them only when the function ends, after the lists of
    // siblings are in order.
    std::vector<std::unique_ptr<SceneObject>> freed;
    const auto takeDying = [&freed](std::vector<std::unique_ptr<SceneObject>>& siblings) {
        for (auto& sibling : siblings)
            if (sibling->dying)
                freed.push_back(std::move(sibling));
        std::erase(siblings, nullptr);
    };
    // An object below another dying one is freed along with it, so only the topmost are taken out
    // of their parent's list.
    for (SceneObject* object : told)
        if (object->parentObject && !isDying(object->parentObject))
            takeDying(object->parentObject->childObjects);
    takeDying(roots());
}

void Lifecycle::destroyNow(Component& component)
{
    // Set first, so that refresh runs onDisable on a running component and does not create one
    // that never was. Then follow onDestroy and, last, the freeing.
    component.doomed = true;
    component.stopAllRoutines();
    refresh(component);
    notifyDestruction(component);
    erase(component);
}

void Lifecycle::notifyDestruction(Component& component)
{
    component.doomed = true;
    // Clearing created makes onDestroy run once at most and only after onCreate. It also keeps a
    // later setEnabled from reaching refresh.
    if (std::exchange(component.created, false))
        Callbacks::guarded(component, [&] { component.onDestroy(); });
}

} // namespace engine
