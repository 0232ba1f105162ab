#pragma once

#include "engine/core/Mat4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Message.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

// Whether a search takes in inactive objects.
enum class Search { active, all };

// A named node of the scene: a pose, children and components. Objects and components are freed only at the end of
// a frame, so a plain reference is safe within a call; keep a Ref for longer.
class SceneObject final : public Entity {
public:
    // A new, active, empty object at the top of the scene.
    static SceneObject& create(std::string name);
    ~SceneObject() override;

    // Only the engine can make one.
    class Key {
        friend class Lifecycle;
        Key() = default;
    };

    explicit SceneObject(Key) {}

    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    // "gate/lock"
    std::string path() const;
    const std::string& tag() const { return objectTag; }
    bool hasTag(std::string_view tag) const { return objectTag == tag; }
    void setTag(std::string tag) { objectTag = std::move(tag); }
    int layer() const { return objectLayer; }
    void setLayer(int layer);

    // Whether it and everything above it is switched on.
    bool isActive() const { return activeInScene; }
    bool isActiveSelf() const { return switchedOn; }
    // Components are created, enabled and disabled inside this call.
    void setActive(bool on);

    // At the end of the frame, with everything below it. May be repeated.
    void destroy();
    void destroyAfter(float gameSeconds);
    // Only an object at the top can be kept. Whatever is put below it is kept too, and stays so when taken out again.
    void keepAcrossLoads();
    bool isKeptAcrossLoads() const { return root().kept; }
    // Part of a template, or of a scene that is still being read: never active, never found.
    bool isDormant() const { return root().dormant; }

    // Hierarchy

    Ref<SceneObject> parent() const { return parentObject; }
    SceneObject& root() const;
    // Keeps the world pose. None moves the object to the top.
    void setParent(Ref<SceneObject> parent);
    void setParentKeepingLocalPose(Ref<SceneObject> parent);
    // Also true for the object itself.
    bool isWithin(const SceneObject& ancestor) const;
    int childCount() const { return countOf(childObjects); }
    // Throws when out of range.
    SceneObject& child(int index) const { return *childObjects.at(static_cast<std::size_t>(index)); }
    // A copy, so the hierarchy may change meanwhile.
    std::vector<Ref<SceneObject>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // By a path below this object, such as "arm/hand"; sees inactive objects too.
    Ref<SceneObject> find(std::string_view path) const;

    // Pose

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return local.rotation.eulerAngles(); }
    Vec3 localScale() const { return local.scale; }
    // Values that are not finite are refused, with a fault in the log.
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix().column(3); }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    // Exact unless a turned child stands below an unevenly scaled parent.
    Vec3 worldScale() const;
    const Mat4& matrix() const { return world().matrix; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward; }
    Vec3 right() const { return rotation() * Vec3::right; }
    Vec3 up() const { return rotation() * Vec3::up; }

    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    void translateLocal(Vec3 offset) { translate(rotation() * offset); }
    // About its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(local.rotation * Quat::euler(degrees)); }
    void rotateInWorld(Vec3 degrees) { setRotation(Quat::euler(degrees) * rotation()); }
    void lookAt(Vec3 point, Vec3 up = Vec3::up);

    Vec3 pointToWorld(Vec3 point) const { return matrix().point(point); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return rotation().inverse() * direction; }

    // Components

    // On an active object it is created and enabled inside this call.
    template <class T>
    T& add()
    {
        return static_cast<T&>(add(typeOf<T>()));
    }

    Component& add(const TypeInfo& type);
    int componentCount() const { return countOf(components); }
    Component& component(int index) const { return *components[static_cast<std::size_t>(index)]; }

    template <class T>
    Ref<T> get() const
    {
        return static_cast<T*>(first(isA<T>, Reach::self, Search::all));
    }

    // These two look at the object itself first, whether it is active or not.
    template <class T>
    Ref<T> getBelow(Search search = Search::active) const
    {
        return static_cast<T*>(first(isA<T>, Reach::below, search));
    }

    template <class T>
    Ref<T> getAbove() const
    {
        return static_cast<T*>(first(isA<T>, Reach::above, Search::all));
    }

    // For an interface, ask for Component and use Ref::as or dynamic_cast.
    template <class T>
    std::vector<Ref<T>> getAll() const
    {
        return toRefs<T>(all(isA<T>, Reach::self, Search::all));
    }

    template <class T>
    std::vector<Ref<T>> getAllBelow(Search search = Search::active) const
    {
        return toRefs<T>(all(isA<T>, Reach::below, search));
    }

    // Messages reach every component that lists the name, enabled or not, at once, but only on active objects.
    // Both say whether anybody answered.
    bool send(std::string_view message, const Argument& argument = {});
    // To this object and everything below it.
    bool broadcast(std::string_view message, const Argument& argument = {});
    // Whether send would reach anybody, without sending.
    bool answers(std::string_view message, const Argument& argument = {}) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scenes;

    enum class Reach { self, below, above };
    using Filter = bool (*)(const Component&);

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one;
    };

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    template <class T>
    static bool isA(const Component& component)
    {
        if constexpr (std::same_as<T, Component>)
            return true;
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> toRefs(const std::vector<Component*>& found)
    {
        std::vector<Ref<T>> refs;
        for (Component* component : found)
            refs.emplace_back(static_cast<T*>(component));
        return refs;
    }

    Component* first(Filter filter, Reach reach, Search search) const;
    std::vector<Component*> all(Filter filter, Reach reach, Search search) const;

    const WorldPose& world() const
    {
        if (poseStale)
            refreshPose();
        return cached;
    }

    void refreshPose() const;
    void invalidatePose();
    bool acceptsPose(bool finite) const;
    void moveUnder(SceneObject* parent, bool keepWorldPose);

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = Layer::standard;
    SceneObject* parentObject = nullptr;
    std::vector<std::unique_ptr<SceneObject>> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    LocalPose local;
    mutable WorldPose cached;
    mutable bool poseStale = true;
    bool poseWatched = false;
    bool switchedOn = true;
    bool activeInScene = false;
    bool kept = false;
    bool dormant = false;
    bool dying = false;
};

template <class T>
Ref<T> Component::get() const
{
    return owner->get<T>();
}

} // namespace engine
