/*
 * Follows the mouse and each finger as a track of its own and tells scene objects what the pointer
 * does. On an update a track is first moved, which rebuilds its hovered chain from the object
 * under the pointer up to the root; a press then copies the lower part of that chain, and a
 * release empties the copy again. The order matters, as presses and clicks are both decided by the
 * hovered chain. Whether a press rests on a widget is kept in one flag for the whole program,
 * which Pointer reads.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Page.h"

namespace engine {
namespace {

bool pressIsOnWidget = false;

template <class Callback>
void tell(Ref<SceneObject> object, Callback callback, const PointerEvent& event)
{
    // Chains are kept between updates, so a Ref that tests false is passed over here instead of
    // being dereferenced.
    if (object)
        Callbacks::toEnabled(*object, callback, event);
}

bool holds(const std::vector<Ref<SceneObject>>& chain, Ref<SceneObject> object)
{
    return std::ranges::find(chain, object) != chain.end();
}

} // namespace

bool Pointer::isOverWidget(Vec2 screenPoint)
{
    return Page().objectAt(screenPoint) != nullptr;
}

bool Pointer::isOnWidget()
{
    return pressIsOnWidget;
}

PointerRouter::PointerRouter()
{
    pressIsOnWidget = false;
}

void PointerRouter::update()
{
    const auto isPressing = [](const auto& finger) { return !finger.second.pressed.empty(); };
    // Read before the tracks are followed, so the flag is still true during the update in which
    // the last press is let go.
    pressIsOnWidget = !mouse.pressed.empty() || std::ranges::any_of(fingers, isPressing);
    followMouse();
    followTouches();
}

void PointerRouter::followMouse()
{
    const InputDevice device = Input::lastDevice();
    // A mouse that gives way to another device gets its up and exit events, but no click.
    if (Screen::isMouseCaptured() || device == InputDevice::touch || device == InputDevice::controller ||
        !Input::touches().empty())
        return abandon(mouse);
    move(mouse, Input::pointer());
    if (Input::pressed(MouseButton::left))
        press(mouse);
    // Not an else: a press and release within one frame still give down, up and click. With
    // nothing pressed, release tells nobody.
    if (!Input::held(MouseButton::left))
        release(mouse, true);
}

void PointerRouter::followTouches()
{
    for (const Touch& touch : Input::touches()) {
        Track& track = fingers[touch.finger];
        track.event.finger = touch.finger;
        move(track, touch.position);
        if (touch.phase == Touch::Phase::began)
            press(track);
        if (touch.phase == Touch::Phase::ended) {
            // Release comes first, while the hovered chain can still earn the click. The track is
            // erased last, as the reference to it ends there.
            release(track, true);
            hover(track, nullptr);
            fingers.erase(touch.finger);
        }
    }
}

void PointerRouter::move(Track& track, Vec2 position)
{
    track.event.position = position;
    hover(track, Page().objectAt(position));
}

void PointerRouter::hover(Track& track, SceneObject* target)
{
    Chain now;
    for (Ref<SceneObject> object = target; object; object = object->parent())
        now.push_back(object);
    // The new chain is stored before anybody is told. Going from one child to its sibling, the
    // shared parents are in both chains and hear nothing.
    const Chain before = std::exchange(track.hovered, now);
    for (const Ref<SceneObject>& object : before)
        if (!holds(now, object))
            tell(object, Callbacks::pointerExit, track.event);
    for (const Ref<SceneObject>& object : now)
        if (!holds(before, object))
            tell(object, Callbacks::pointerEnter, track.event);
}

void PointerRouter::press(Track& track)
{
    // If no object in the chain handles the pointer, the whole chain counts as pressed.
    for (const Ref<SceneObject>& object : track.hovered) {
        track.pressed.push_back(object);
        if (WidgetParts(*object).handlesPointer())
            break;
    }
    // The newest press decides: one thumb may rest on a stick while the other taps the world.
    pressIsOnWidget = !track.pressed.empty();
    for (const Ref<SceneObject>& object : track.pressed)
        tell(object, Callbacks::pointerDown, track.event);
}

void PointerRouter::release(Track& track, bool clicks)
{
    // Taken out of the track first, so that callbacks find it already released.
    const Chain pressed = std::exchange(track.pressed, {});
    for (const Ref<SceneObject>& object : pressed)
        tell(object, Callbacks::pointerUp, track.event);
    for (const Ref<SceneObject>& object : pressed)
        if (clicks && holds(track.hovered, object))
            tell(object, Callbacks::pointerClick, track.event);
}

void PointerRouter::abandon(Track& track)
{
    release(track, false);
    hover(track, nullptr);
}

} // namespace engine
