#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class LoadMode { single, additive };

// A requested scene load. It happens at the end of the first frame in which `allowActivation` is set.
struct SceneLoad {
    std::string scene;
    LoadMode mode = LoadMode::single;
    bool allowActivation = true;
    // Also set when the load failed or a later request took its place.
    bool done = false;
};

// The loaded scene and the registry of all scenes: each file below content/scenes, by its name without folder.
class Scenes {
public:
    static bool exists(std::string_view name);
    static std::vector<std::string> names();
    // Empty before the first load.
    static const std::string& current();
    static bool isLoading();

    // At the end of the frame: the old scene is destroyed, the new one created and enabled, `loaded` raised, and the
    // first runs made. An unknown or broken scene is logged, and the old one stays.
    static std::shared_ptr<SceneLoad> load(std::string_view name, LoadMode mode = LoadMode::single);

    // Just before the old scene is destroyed: the last moment to take a kept object out of it.
    static Event<>& unloading();
    static Event<const std::string&, LoadMode>& loaded();

    // The objects at the top, kept ones included, active or not.
    static std::vector<Ref<SceneObject>> roots();

    // These walk the whole scene and see only active objects. A path starts at any object, or with "/" at the top.
    static Ref<SceneObject> find(std::string_view nameOrPath);
    static Ref<SceneObject> findWithTag(std::string_view tag);

    template <class T>
    static std::vector<Ref<T>> findAll(Search search = Search::active)
    {
        return SceneObject::toRefs<T>(components(SceneObject::isA<T>, search));
    }

    template <class T>
    static Ref<T> find(Search search = Search::active)
    {
        const auto found = components(SceneObject::isA<T>, search);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    // For the engine and its tools.

    // Reads a scene into one dormant object, whose children are its objects. Throws ContentError.
    static std::unique_ptr<SceneObject> build(std::string_view name);
    static void finishLoads();
    static void reset();

private:
    static std::vector<Component*> components(SceneObject::Filter filter, Search search);
};

} // namespace engine
