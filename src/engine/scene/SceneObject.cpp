/*
 * Keeps the tree of scene objects: who stands below whom, which components each has, and how
 * searches and messages travel through it. A parent owns its children and each child points back
 * with a plain pointer; live objects without a parent lie in the list of Lifecycle instead.
 * Changes that can switch an object or component on or off store the new fields first and then
 * hand over to Lifecycle. Searches go depth first, an object's own components before its children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Format.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectKey.h"

#include <stdexcept>

namespace engine {
namespace {

// Lists parents before their children. An inactive object ends the walk there, as nothing below it
// can be active.
void collectActive(SceneObject& object, std::vector<SceneObject*>& found)
{
    if (!object.isActive())
        return;
    found.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i)
        collectActive(object.child(i), found);
}

} // namespace

Argument::Argument(SceneObject& object) : value(Ref<SceneObject>(object)) {}

// The new child is owned by the parent; the returned reference does not keep it alive.
SceneObject& addChild(SceneObject& parent, std::string name)
{
    return Lifecycle::addChild(parent, std::move(name));
}

SceneObject& SceneObject::create(std::string name)
{
    return Lifecycle::enter(Lifecycle::makeDormant(std::move(name)));
}

SceneObject::~SceneObject()
{
    // Each leaves its list before it goes, so a destructor never meets an empty entry.
    while (!childObjects.empty()) {
        // Moving the entry out first means the list is already shorter when `last` is destroyed at
        // the end of the round. Children go before the object's own components, the newest first
        // in both lists.
        const auto last = std::move(childObjects.back());
        childObjects.pop_back();
    }
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

std::string SceneObject::path() const
{
    return parentObject ? parentObject->path() + "/" + objectName : objectName;
}

void SceneObject::setLayer(int layer)
{
    if (layer < 0 || layer >= Layer::count)
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    // The exchange stores the new layer and returns the old one, so setting the same layer again
    // tells nobody.
    if (std::exchange(objectLayer, layer) == layer)
        return;
    // Whoever caches something about this object looks again.
    for (const auto& component : components)
        if (component->watchesPose)
            component->onPoseChanged();
}

void SceneObject::setActive(bool on)
{
    // Lifecycle hears only of a real change of the switch. Whether the object is then active also
    // depends on those above it.
    if (std::exchange(switchedOn, on) != on)
        Lifecycle::refreshActivity({this});
}

void SceneObject::destroy()
{
    Lifecycle::destroyLater(*this, 0);
}

void SceneObject::destroyAfter(float gameSeconds)
{
    Lifecycle::destroyLater(*this, gameSeconds);
}

void SceneObject::keepAcrossLoads()
{
    // The flag counts only at the top, since isKeptAcrossLoads asks the root. For an object with a
    // parent it stays false.
    kept = !parentObject;
}

SceneObject& SceneObject::root() const
{
    const SceneObject* top = this;
    while (top->parentObject)
        top = top->parentObject;
    return const_cast<SceneObject&>(*top);
}

void SceneObject::setParent(Ref<SceneObject> parent)
{
    moveUnder(parent.get(), true);
}

void SceneObject::setParentKeepingLocalPose(Ref<SceneObject> parent)
{
    moveUnder(parent.get(), false);
}

// Both lists are owners, so the object is moved from one to the other and is never without an
// owner. The checks come before the first change: a refused move leaves the hierarchy as it was.
void SceneObject::moveUnder(SceneObject* parent, bool keepWorldPose)
{
    if (parent == parentObject)
        return;
    if (parent && parent->isWithin(*this))
        throw std::invalid_argument("'" + path() + "' cannot be put below itself");
    // A dormant object may still move within its own template, where both share a root.
    if ((isDormant() || (parent && parent->isDormant())) && !(parent && &parent->root() == &root()))
        throw std::invalid_argument("'" + path() + "' cannot be moved into or out of a template");

    // Read while the old parent is still in place; afterwards these would give the pose below the
    // new one.
    const LocalPose before{position(), rotation(), worldScale()};
    // Also has to come before parentObject changes, as it asks the old root. Below a parent the
    // flag is cleared, because the new root decides.
    kept = !parent && isKeptAcrossLoads();

    auto& siblings = parentObject ? parentObject->childObjects : Lifecycle::roots();
    const auto place = siblings.begin() + siblingIndex();
    (parent ? parent->childObjects : Lifecycle::roots()).push_back(std::move(*place));
    // The entry is empty by now. The two lists differ, since an unchanged parent returned early,
    // so `place` is still valid after the push_back.
    siblings.erase(place);
    parentObject = parent;
    invalidatePose();

    if (keepWorldPose) {
        setPosition(before.position);
        setRotation(before.rotation);
        // Scale comes after rotation because worldScale measures along the object's own axes. With
        // a local scale of one it yields what the parents contribute: for a world scale of 6 below
        // a parent of scale 2, inherited is 2 and the new local scale 3. Where the parents
        // contribute 0 nothing can be divided, and the old local scale stays.
        const Vec3 own = local.scale;
        setLocalScale(Vec3::one);
        const Vec3 inherited = worldScale();
        setLocalScale({inherited.x != 0 ? before.scale.x / inherited.x : own.x,
                       inherited.y != 0 ? before.scale.y / inherited.y : own.y,
                       inherited.z != 0 ? before.scale.z / inherited.z : own.z});
    }
    // Comes last, as callbacks run from here should find the new parent and pose.
    Lifecycle::refreshActivity({this});
}

bool SceneObject::isWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parentObject && parentObject->isWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::children() const
{
    std::vector<Ref<SceneObject>> refs;
    for (const auto& child : childObjects)
        refs.emplace_back(child.get());
    return refs;
}

int SceneObject::siblingIndex() const
{
    // From the back, where the objects that come and go are.
    const auto& siblings = parentObject ? parentObject->childObjects : Lifecycle::roots();
    // Index 0 is not compared: if no later entry matched, it is the one left. An empty list gives
    // -1, raised to 0.
    int index = countOf(siblings) - 1;
    while (index > 0 && siblings[static_cast<std::size_t>(index)].get() != this)
        --index;
    return std::max(index, 0);
}

void SceneObject::setSiblingIndex(int index)
{
    // The root of a template is not in the list of Lifecycle, so there is no entry to move.
    if (dormant)
        return;
    auto& siblings = parentObject ? parentObject->childObjects : Lifecycle::roots();
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // The index counts in the list without this object. Of four siblings, index 3 or more puts it
    // last.
    siblings.insert(siblings.begin() + clampInt(index, 0, countOf(siblings)), std::move(self));
}

Ref<SceneObject> SceneObject::find(std::string_view path) const
{
    // Without a slash, substr(0, npos) is the whole path. If two children are called "arm" and the
    // first has no "hand", "arm/hand" goes on to the second.
    const std::size_t slash = path.find('/');
    for (const auto& child : childObjects)
        if (child->objectName == path.substr(0, slash))
            if (const Ref<SceneObject> found = slash == path.npos ? child.get() : child->find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

Component& SceneObject::add(const TypeInfo& type)
{
    if (!type.create)
        throw std::invalid_argument(type.name + " cannot be added to an object");
    Component& component = *components.emplace_back(type.create());
    // Owner and type are set only after construction, so a component's constructor cannot use
    // them. They must be set before refresh, which may run its callbacks.
    component.owner = this;
    component.typeInfo = &type;
    Lifecycle::refresh(component);
    return component;
}

// The starting object is searched even when inactive. Below it the own switch of each child is
// tested, not isActive, so a search inside a template or a switched-off object still finds
// something.
Component* SceneObject::first(Filter filter, Reach reach, Search search) const
{
    for (const auto& component : components)
        if (filter(*component))
            return component.get();
    if (reach == Reach::above && parentObject)
        return parentObject->first(filter, reach, search);
    if (reach == Reach::below)
        for (const auto& child : childObjects)
            if (child->switchedOn || search == Search::all)
                if (Component* found = child->first(filter, reach, search))
                    return found;
    return nullptr;
}

std::vector<Component*> SceneObject::all(Filter filter, Reach reach, Search search) const
{
    std::vector<Component*> found;
    // The lambda gets itself as an argument, since it cannot name itself while being defined.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components)
            if (filter(*component))
                found.push_back(component.get());
        if (reach == Reach::below)
            for (const auto& child : object.childObjects)
                if (child->switchedOn || search == Search::all)
                    self(self, *child);
    };
    visit(visit, *this);
    return found;
}

bool SceneObject::send(std::string_view name, const Argument& argument)
{
    if (!activeInScene)
        return false;
    bool answered = false;
    // The count is taken once, so components added by a receiver miss this message. They are
    // fetched by index each time because adding may move the list.
    for (int i = 0, count = componentCount(); i < count; ++i) {
        if (const MessageInfo* message = component(i).type().message(name, argument)) {
            Callbacks::deliver(component(i), *message, argument);
            answered = true;
        }
    }
    return answered;
}

bool SceneObject::answers(std::string_view name, const Argument& argument) const
{
    if (!activeInScene)
        return false;
    for (int i = 0, count = componentCount(); i < count; ++i)
        if (component(i).type().message(name, argument))
            return true;
    return false;
}

bool SceneObject::broadcast(std::string_view name, const Argument& argument)
{
    // Receivers are gathered before the first delivery, as a handler may change the hierarchy. One
    // switched off meanwhile is skipped by send.
    std::vector<SceneObject*> receivers;
    collectActive(*this, receivers);
    bool answered = false;
    for (SceneObject* receiver : receivers)
        answered = receiver->send(name, argument) || answered;
    return answered;
}

} // namespace engine
