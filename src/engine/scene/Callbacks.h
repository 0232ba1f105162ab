/*
 * Calls the event callbacks of components, which are private virtual functions. A service picks
 * one of the member pointers and passes it with an object to toAll or toEnabled, which walk the
 * object's components and run each call through guarded. Messages take another way in, through
 * deliver. A std::exception thrown by a callback ends in report, so one failing component does not
 * keep the next from being called.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// How the engine's services reach the private callbacks of components. An exception is logged with the component
// and goes no further.
//     Callbacks::toAll(object, Callbacks::triggerEnter, other);
class Callbacks {
public:
    // Component names this class as a friend, so its private functions can be named here and
    // handed on as pointers. They are virtual, so a call through the pointer reaches the override.
    static constexpr auto triggerEnter = &Component::onTriggerEnter;
    static constexpr auto triggerStay = &Component::onTriggerStay;
    static constexpr auto triggerExit = &Component::onTriggerExit;
    static constexpr auto collisionEnter = &Component::onCollisionEnter;
    static constexpr auto collisionStay = &Component::onCollisionStay;
    static constexpr auto collisionExit = &Component::onCollisionExit;
    static constexpr auto controllerHit = &Component::onControllerHit;
    static constexpr auto becameVisible = &Component::onBecameVisible;
    static constexpr auto becameInvisible = &Component::onBecameInvisible;
    static constexpr auto preRender = &Component::onPreRender;
    static constexpr auto postRender = &Component::onPostRender;
    static constexpr auto pointerDown = &Component::onPointerDown;
    static constexpr auto pointerUp = &Component::onPointerUp;
    static constexpr auto pointerClick = &Component::onPointerClick;
    static constexpr auto pointerEnter = &Component::onPointerEnter;
    static constexpr auto pointerExit = &Component::onPointerExit;
    static constexpr auto select = &Component::onSelect;
    static constexpr auto deselect = &Component::onDeselect;
    static constexpr auto submit = &Component::onSubmit;
    static constexpr auto applicationFocus = &Component::onApplicationFocus;
    static constexpr auto applicationPause = &Component::onApplicationPause;
    static constexpr auto applicationQuit = &Component::onApplicationQuit;

    template <class Call>
    static void guarded(Component& component, Call&& call)
    {
        try {
            call();
        } catch (const std::exception& failure) {
            report(component, failure);
        }
    }

    // Every component, for as long as the object stays active.
    template <class Callback, class... Args>
    static void toAll(SceneObject& object, Callback callback, Args&&... arguments)
    {
        // The count is taken once, so a component added by a callback does not get this event. If
        // the second of three components deactivates the object, the third is not called.
        for (int i = 0, count = object.componentCount(); i < count && object.isActive(); ++i)
            guarded(object.component(i), [&] { (object.component(i).*callback)(arguments...); });
    }

    template <class Callback, class... Args>
    static void toEnabled(SceneObject& object, Callback callback, Args&&... arguments)
    {
        // Each component is tested just before its turn, so one that an earlier callback switched
        // off is passed over. The arguments are not forwarded, because several components may
        // receive the same ones.
        for (int i = 0, count = object.componentCount(); i < count; ++i)
            if (object.component(i).isActiveAndEnabled())
                guarded(object.component(i), [&] { (object.component(i).*callback)(arguments...); });
    }

    static void deliver(Component& receiver, const MessageInfo& message, const Argument& argument);
    static void report(const Component& component, const std::exception& failure);
};

} // namespace engine
