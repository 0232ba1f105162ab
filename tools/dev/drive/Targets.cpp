/*
 * Turns the words of a journey into things in the running game: objects, world points, pixels and
 * component fields. A selector becomes a filter, the filter is run over the object trees of the
 * scenes, and the matches are sorted around the player; objectNamed() takes the first for the
 * other lookups. What the game does not hold just now is reported as Missing, a misspelt component
 * or field as a runtime_error.
 */
#include "dev/drive/Targets.h"

#include "dev/Arguments.h"
#include "dev/drive/Journey.h"
#include "dev/shot/Framing.h"
#include "economy/scanning/scannableObject.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"

namespace dev {
namespace {

using Filter = std::function<bool(const SceneObject&)>;

const TypeInfo& componentClass(std::string_view name)
{
    if (const TypeInfo* type = TypeInfo::component(name))
        return *type;
    std::vector<std::string> known;
    for (const TypeInfo* type : TypeInfo::components())
        known.push_back(type->name);
    throw std::runtime_error(unknownName("component", name, known));
}

// Types are compared by address, so only a component whose own type() is that very TypeInfo
// matches. Of several, the first wins.
Component* componentOf(const SceneObject& object, const TypeInfo& type)
{
    for (int index = 0; index < object.componentCount(); ++index)
        if (&object.component(index).type() == &type)
            return &object.component(index);
    return nullptr;
}

bool hasName(const SceneObject& object, const std::string& pattern)
{
    const std::string& name = object.name();
    // The exact comparison lets a name be given with its suffix. Otherwise `Crab(Clone)` is
    // matched as `Crab`; without a suffix find() gives npos and the whole name is kept.
    return name == pattern || matchesPattern(name.substr(0, name.find("(Clone)")), pattern);
}

// Compares from the last name upward. An empty first name stands for the top.
bool hasPath(const SceneObject& object, const std::vector<std::string>& names)
{
    const SceneObject* current = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name, current = current->parent().get()) {
        // With the names "", "Base" and "Door", the object must be Door and its parent Base, and
        // the empty name then holds only if Base has no parent.
        if (name->empty())
            return !current;
        if (!current || !hasName(*current, *name))
            return false;
    }
    return true;
}

Filter filterFor(const std::string& selector)
{
    if (selector == "player")
        return filterFor("tag:Player");
    if (selector == "camera")
        return [camera = Camera::main()](const SceneObject& object) { return camera && &camera->object() == &object; };
    if (selector.starts_with("tag:"))
        return [tag = selector.substr(4)](const SceneObject& object) { return object.hasTag(tag); };
    // The class is looked up once, as the filter is made, so a misspelt one throws even when there
    // is no object to test.
    if (selector.starts_with("with:"))
        return [&type = componentClass(selector.substr(5))](const SceneObject& object) {
            return componentOf(object, type) != nullptr;
        };
    if (selector.starts_with("unscanned:"))
        return [species = selector.substr(10)](const SceneObject& object) {
            const Ref<scannableObject> specimen = object.get<scannableObject>();
            return specimen && specimen->species == species && (object.hasTag("Scan") || object.hasTag("Creature")) &&
                   !specimen->checkForScanned();
        };
    const auto pieces = split(selector, '/');
    return [names = std::vector<std::string>(pieces.begin(), pieces.end())](const SceneObject& object) {
        return hasPath(object, names);
    };
}

void collect(SceneObject& object, const Filter& filter, Search search, std::vector<Ref<SceneObject>>& found)
{
    // An inactive object hides its whole branch from an active search.
    if (search == Search::active && !object.isActive())
        return;
    if (filter(object))
        found.emplace_back(object);
    for (int index = 0; index < object.childCount(); ++index)
        collect(object.child(index), filter, search, found);
}

} // namespace

Ref<SceneObject> player()
{
    return Scenes::findWithTag("Player");
}

std::vector<Ref<SceneObject>> objectsNamed(const std::string& selector, Search search)
{
    std::vector<Ref<SceneObject>> found;
    const Filter filter = filterFor(selector);
    for (const Ref<SceneObject>& root : Scenes::roots())
        collect(*root, filter, search, found);
    // Without a player, and between objects equally far away, the order of the trees stays.
    // player() asks the scenes directly, so this does not call itself.
    if (found.size() > 1)
        if (const Ref<SceneObject> from = player())
            std::ranges::stable_sort(found, {},
                                     [&](auto& object) { return distance(object->position(), from->position()); });
    return found;
}

SceneObject& objectNamed(const std::string& selector)
{
    // The second pass runs only when nothing active matches, so an active object far away wins
    // over an inactive one nearby.
    for (const Search search : {Search::active, Search::all})
        if (const auto found = objectsNamed(selector, search); !found.empty())
            return *found.front();
    throw Missing(fmt::format("there is no object '{}'", selector));
}

Target::Target(const std::string& word)
{
    // Two numbers leave out the height: `4,7` with the player at height 2 is the point (4, 2, 7).
    // Any other count goes to objectNamed(), which may return an inactive object, so isGone() can
    // be true from the start.
    const std::vector<float> numbers = toNumbers(word);
    if (numbers.size() == 3)
        point = toPoint(word);
    else if (numbers.size() == 2)
        point = Vec3{numbers[0], objectNamed("player").position().y, numbers[1]};
    else
        target = objectNamed(word);
}

Vec3 Target::center() const
{
    if (point)
        return *point;
    const auto colliders = target->getAllBelow<Collider>();
    // Large triggers sense the player, so something solid is the better mark.
    for (const bool trigger : {false, true})
        for (const Ref<Collider>& collider : colliders)
            if (collider->isActiveAndEnabled() && collider->isTrigger() == trigger)
                return collider->bounds().center();
    // Reached only without an enabled collider; if nothing is drawn either, the object's own
    // position has to do.
    const Bounds drawn = drawnBounds(*target);
    return drawn.isEmpty() ? position() : drawn.center();
}

Vec2 screenPoint(const std::string& word)
{
    // `0.5,0.25` on a screen of 1920 by 1080 is the pixel (960, 270).
    if (const std::vector<float> numbers = toNumbers(word); numbers.size() == 2)
        return Vec2{numbers[0], numbers[1]} * Screen::size();
    const Target target(word);
    if (target.isGone())
        throw Missing(fmt::format("'{}' is not active", word));
    if (target.object() && target.object()->get<Widget>())
        return target.object()->get<Widget>()->screenRect().center();
    if (!Camera::main())
        throw Missing("there is no main camera");
    const Vec3 seen = Camera::main()->worldToScreen(target.center());
    // z is the depth in front of the camera. A point behind it can still project into the
    // rectangle, so the depth is tested as well.
    if (seen.z <= 0 || !Rect{{}, Screen::size()}.contains(seen.xy()))
        throw Missing(fmt::format("'{}' is not on the screen", word));
    return seen.xy();
}

const Component& componentNamed(const std::string& objectName, const std::string& className)
{
    const TypeInfo& type = componentClass(className);
    const SceneObject& object = objectNamed(objectName);
    const Component* component = componentOf(object, type);
    if (!component)
        throw Missing(fmt::format("{} has no {}", object.path(), type.name));
    return *component;
}

Field Field::take(Words& words)
{
    const std::string first = words.take();
    // A dot marks the member, so `Hinge.angle` stands alone while `Door Hinge.angle` takes a
    // second word.
    const bool namesObject = !contains(first, ".");
    const std::string member = namesObject ? words.take() : first;
    const auto names = split(member, '.');
    if (names.size() != 2)
        throw std::runtime_error(fmt::format("'{}' is not of the form componentClass.field", member));

    const TypeInfo& type = componentClass(names[0]);
    const FieldInfo* info = type.field(names[1]);
    if (!info) {
        std::vector<std::string_view> known;
        for (const FieldInfo& field : type.fields)
            known.push_back(field.name);
        throw std::runtime_error(unknownName("field", names[1], known));
    }
    // Without an object's name, the first match for `with:` is used, which is the one nearest to
    // the player.
    return {*info, info->in(&componentNamed(namesObject ? first : "with:" + type.name, type.name))};
}

} // namespace dev
