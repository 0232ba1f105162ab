/*
 * Finds scenes by name, queues requests to load them and carries these out in finishLoads. A
 * request passes from load through the queue to perform, which builds the scene as a dormant
 * object, clears away the old scene if asked to, and lets the new objects enter. The searches at
 * the end walk the live objects from the top down.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

std::string currentScene;
// In order of asking. The caller of load shares each entry and can hold it back or watch `done`.
std::vector<std::shared_ptr<SceneLoad>> requests;

// The registry's items that go by this name.
std::vector<std::string> itemsNamed(std::string_view name)
{
    // Only the last part of an item counts: "caves/start" goes by "start".
    auto items = Content::names("scenes");
    std::erase_if(items, [name](const std::string& item) { return split(item, '/').back() != name; });
    return items;
}

// The order matters: building comes first, so a broken scene is logged while the old one is still
// untouched. `loaded` is raised when the objects have entered but before their first runs, so its
// listeners can still prepare something for them.
void perform(const SceneLoad& request)
{
    std::unique_ptr<SceneObject> scene;
    try {
        scene = Scenes::build(request.scene);
    } catch (const std::exception& failure) {
        return Log::fault("Cannot load the scene [{}]: {}", request.scene, failure.what());
    }

    if (request.mode == LoadMode::single) {
        Scenes::unloading()();
        Lifecycle::destroyScene(false);
        // Has to follow the destruction, as old objects may hold the last use of a template. The
        // new scene is already built, so templates it holds stay.
        Template::releaseUnused();
        AssetKind::releaseUnused();
        currentScene = request.scene;
        Time::clock().sceneLoadedAt = Time::clock().game;
    }
    // The built object is just a container; its children are what enters the scene.
    Lifecycle::enterChildren(*scene);
    Scenes::loaded()(request.scene, request.mode);
    Lifecycle::runFirstRuns();
}

// Visits the active objects from the top down until `visit` returns true.
template <class Visit>
bool anyActive(SceneObject& object, const Visit& visit)
{
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.isActive())
        return false;
    if (visit(object))
        return true;
    for (int i = 0; i < object.childCount(); ++i)
        if (anyActive(object.child(i), visit))
            return true;
    return false;
}

// Stops at the first object for which `visit` returns true, across the roots as well.
template <class Visit>
void searchActive(const Visit& visit)
{
    for (const auto& root : Lifecycle::roots())
        if (anyActive(*root, visit))
            return;
}

} // namespace

bool Scenes::exists(std::string_view name)
{
    return !itemsNamed(name).empty();
}

std::vector<std::string> Scenes::names()
{
    auto items = Content::names("scenes");
    for (std::string& item : items)
        item = std::string(split(item, '/').back());
    return items;
}

const std::string& Scenes::current()
{
    return currentScene;
}

bool Scenes::isLoading()
{
    // Counts waiting requests only. Those being carried out have already left the list.
    return !requests.empty();
}

std::shared_ptr<SceneLoad> Scenes::load(std::string_view name, LoadMode mode)
{
    // A single load makes earlier waiting requests pointless: after an additive A, a single B
    // leaves only B, and A is marked done without having been loaded. An additive load joins the
    // end.
    if (mode == LoadMode::single)
        for (const auto& replaced : std::exchange(requests, {}))
            replaced->done = true;
    return requests.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode}));
}

Event<>& Scenes::unloading()
{
    static Event<> event;
    return event;
}

Event<const std::string&, LoadMode>& Scenes::loaded()
{
    static Event<const std::string&, LoadMode> event;
    return event;
}

std::unique_ptr<SceneObject> Scenes::build(std::string_view name)
{
    const auto items = itemsNamed(name);
    if (items.empty())
        throw ContentError(unknownName("scene", name, names()));
    const Node description = Content::item("scenes", items.back());
    // "caves/start" and "town/start" cannot both be reached as "start", so a doubled name is
    // refused instead of picking one.
    if (items.size() > 1)
        description.fail(fmt::format("scenes/{} has the same name", items.front()));
    description.allowKeys({"use", "with", "objects", "override"});
    return ObjectBuilder::build(description, std::string(name));
}

void Scenes::finishLoads()
{
    // What a new scene asks for in its turn waits for the next frame.
    const auto held = std::ranges::find(requests, false, &SceneLoad::allowActivation);
    // A held request also holds those behind it, which keeps the order: with A free, B held and C
    // free, only A is loaded. The ready ones are copied out first because perform may run code
    // that calls load and changes the list.
    const std::vector ready(requests.begin(), held);
    requests.erase(requests.begin(), held);
    for (const auto& request : ready) {
        try {
            perform(*request);
        } catch (const std::exception& failure) {
            Log::fault("Exception while loading the scene [{}]: {}", request->scene, failure.what());
        }
        request->done = true;
    }
}

void Scenes::reset()
{
    Lifecycle::destroyScene(true);
    requests.clear();
    currentScene.clear();
}

std::vector<Ref<SceneObject>> Scenes::roots()
{
    std::vector<Ref<SceneObject>> objects;
    for (const auto& root : Lifecycle::roots())
        objects.emplace_back(root.get());
    return objects;
}

Ref<SceneObject> Scenes::find(std::string_view path)
{
    const bool fromTop = path.starts_with('/');
    // Removes one character or none, as the bool counts as 1 or 0.
    path.remove_prefix(fromTop);
    const std::size_t slash = path.find('/');
    Ref<SceneObject> found;
    searchActive([&](SceneObject& object) {
        if (object.name() != path.substr(0, slash) || (fromTop && object.parent()))
            return false;
        // "gate/lock" matches an object called gate anywhere, then looks for lock below it.
        // SceneObject::find sees inactive objects too, hence the test afterwards; if it fails, the
        // walk goes on with the next gate.
        const Ref<SceneObject> candidate = slash == path.npos ? object : object.find(path.substr(slash + 1));
        if (candidate && candidate->isActive())
            found = candidate;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> Scenes::findWithTag(std::string_view tag)
{
    Ref<SceneObject> found;
    searchActive([&](SceneObject& object) {
        if (object.hasTag(tag))
            found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Component*> Scenes::components(SceneObject::Filter filter, Search search)
{
    std::vector<Component*> found;
    // With an active root, following only switched-on children reaches exactly the active objects,
    // so testing the root here is enough.
    for (const auto& root : Lifecycle::roots())
        if (root->isActive() || search == Search::all)
            std::ranges::copy(root->all(filter, SceneObject::Reach::below, search), std::back_inserter(found));
    return found;
}

} // namespace engine
