#pragma once

#include "dev/drive/Script.h"
#include "engine/scene/SceneObject.h"

// How a journey names things in the game.
namespace dev {

using namespace engine;

// The active object tagged "Player"; none when there is none.
Ref<SceneObject> player();

// By name or path with wildcards, `tag:Enemy`, `with:componentClass`, `player` or `camera`. Nearest to the player
// first.
std::vector<Ref<SceneObject>> objectsNamed(const std::string& selector, Search search = Search::active);
// The nearest active one, or else an inactive one. Throws Missing.
SceneObject& objectNamed(const std::string& selector);

// An object, or a fixed point in the world.
class Target {
public:
    // `x,y,z`, `x,z` at the player's height, or an object. Throws Missing.
    explicit Target(const std::string& word);
    explicit Target(SceneObject& object) : target(object) {}

    Ref<SceneObject> object() const { return target; }
    // Destroyed or deactivated.
    bool isGone() const { return !point && !(target && target->isActive()); }
    Vec3 position() const { return point ? *point : target->position(); }
    // The middle of its collider, or else of what is drawn of it.
    Vec3 center() const;

private:
    Ref<SceneObject> target;
    std::optional<Vec3> point;
};

// In pixels, from `x,y` as fractions of the screen, a widget, or a target as the main camera sees it. Throws Missing.
Vec2 screenPoint(const std::string& word);

// Throws Missing.
const Component& componentNamed(const std::string& objectName, const std::string& className);

// A field in a component's table, from `[OBJECT] componentClass.field`. Throws Missing.
struct Field {
    const FieldInfo& info;
    void* value;

    static Field take(Words& words);
    std::string print() const { return info.ops->print(value); }
};

} // namespace dev
