#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Owns the objects at the top of the scene, and takes every component through its life: creation, enabling,
// first run, the per-frame callbacks, disabling and destruction. For the engine only.
class Lifecycle {
public:
    enum class Tick { physics, update, late };

    static std::vector<std::unique_ptr<SceneObject>>& roots();

    // Objects are put together while dormant, and come to life all at once when they enter the scene.
    static std::unique_ptr<SceneObject> makeDormant(std::string name);
    static std::unique_ptr<SceneObject> dormantCopy(const SceneObject& source);
    static SceneObject& addChild(SceneObject& parent, std::string name);
    static void erase(SceneObject& dormantChild);
    static void erase(Component& component);
    static SceneObject& enter(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    static void enterChildren(SceneObject& dormantScene);

    // Brings everything at and below the objects in line with their switches.
    static void refreshActivity(const std::vector<SceneObject*>& objects);
    static void refresh(Component& component);

    static void runFirstRuns();
    static void tick(Tick tick);
    static void markUnused(Component& component, Tick tick);

    static void destroyLater(SceneObject& object, double gameSeconds);
    static void destroyLater(Component& component);
    static void finishDestruction();
    static void destroyScene(bool keptToo);

private:
    static void collectChanged(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void listForTicks(Component& component);
    static void destroyNow(const std::vector<SceneObject*>& objects);
    static void destroyNow(Component& component);
    static void notifyDestruction(Component& component);
    static void copyTree(const SceneObject& source, SceneObject& copy, Remap& remap,
                         std::vector<std::pair<const Component*, Component*>>& pairs);
};

} // namespace engine
