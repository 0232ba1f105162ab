#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace engine {

class Collider;
class SceneObject;
struct Collision;
struct ControllerHit;
struct PointerEvent;
struct TypeInfo;

template <class T>
class Type;

// A piece of behaviour or data on a scene object. A class lists its fields and messages in
//     static void describe(Type<launchPad>& type);
// and registers itself in its .cpp file with `static const Registered<launchPad> registered;`.
// The constructor only sets defaults: the object and the authored values arrive before onCreate.
class Component : public Entity {
public:
    ~Component() override;

    SceneObject& object() const { return *owner; }
    const TypeInfo& type() const { return *typeInfo; }
    // "gate/lock (doorManager)", for the log.
    std::string description() const;

    // The component's own switch. It stays on when onDisable comes from the object's deactivation or destruction.
    bool isEnabled() const { return switchedOn; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Another component of the same object.
    template <class T>
    Ref<T> get() const;

    // Runs the routine up to its first wait; does nothing on an inactive object. Routines end when the object is
    // deactivated or the component destroyed, but not when the component is switched off.
    RoutineHandle start(Routine routine);
    void stopAllRoutines();

    // Removes this component alone, at the end of the frame.
    void destroyComponent();

protected:
    Component() = default;

    // Asks for onPoseChanged.
    void watchPose();

private:
    friend class Callbacks;
    friend class Lifecycle;
    friend class SceneObject;
    friend struct RoutineTask;

    // Once, as soon as the object is active, even if this component is switched off.
    virtual void onCreate() {}
    virtual void onEnable() {}
    // The first run: once, later than onCreate, before the first update.
    virtual void onStart() {}
    virtual void onDisable() {}
    // Only after onCreate.
    virtual void onDestroy() {}

    // These reach enabled components. A class that does not override one costs nothing for it.
    virtual void physicsUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // These reach every component of an active object, enabled or not.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onControllerHit(const ControllerHit&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    // On a camera's object.
    virtual void onPreRender() {}
    virtual void onPostRender() {}

    // On a widget's object.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void onSubmit() {}

    // The object, or one above it, moved, turned, was scaled or changed parent. Comes again only after the world
    // pose has been read, so note it and read the pose later. Must not change the hierarchy.
    virtual void onPoseChanged() {}

    SceneObject* owner = nullptr;
    const TypeInfo* typeInfo = nullptr;
    std::vector<std::shared_ptr<RoutineTask>> routines;
    // One bit for each per-frame callback: found not to be overridden, and on that callback's list.
    unsigned char unusedTicks = 0;
    unsigned char listedTicks = 0;
    bool switchedOn = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool watchesPose = false;
};

} // namespace engine
