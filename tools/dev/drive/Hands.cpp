#include "dev/drive/Hands.h"

#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/core/Geometry.h"
#include "engine/core/Names.h"
#include "engine/host/Screen.h"
#include "engine/input/Bindings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"

namespace dev {
namespace {

constexpr int controllerId = 0;
enum Finger { pointerFinger, stickFinger, lookFinger, firstActionFinger };
constexpr int firstScriptFinger = 100;

// A key counts as pressed for a direction that leans its way by more than half of 45 degrees.
constexpr float keyShare = 0.38f;
// In pixels from where the thumb landed: where the on-screen stick starts to act, and where it is at full tilt.
constexpr float stickSlack = 32;
constexpr float stickReach = 135;
// As fractions of the screen.
constexpr Rect stickArea{{0.15f, 0.25f}, {0.35f, 0.6f}};
constexpr Rect lookLandingArea{{0.72f, 0.5f}, {0.85f, 0.8f}};
constexpr Rect lookArea{{0.52f, 0.02f}, {0.98f, 0.98f}};
// Where a thumb lands when the usual area has nothing free: far enough inside its half for the stick's full tilt and
// for a swipe.
constexpr Rect stickHalf{{0.06f, 0.1f}, {0.3f, 0.9f}};
constexpr Rect lookHalf{{0.6f, 0.15f}, {0.92f, 0.85f}};
constexpr float longestSwipe = 0.2f;

template <class Control>
Control controlNamed(std::string_view what, std::string_view name)
{
    if (const auto control = enumNamed<Control>(name))
        return *control;
    throw std::runtime_error(unknownName(what, name, enumNames<Control>()));
}

template <class Control>
std::optional<Control> firstBound(const std::vector<Bindings::Bound<Control>>& controls, float direction)
{
    const auto found = std::ranges::find(controls, direction, &Bindings::Bound<Control>::direction);
    return found == controls.end() ? std::nullopt : std::optional(found->control);
}

// Whether a finger that lands there taps something in the world: the game takes every touch that begins off its
// widgets as a tap on what lies under it, and whatever answers Action from nearby answers a tap too.
bool tapsTheWorld(Vec2 spot)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return false;
    const auto hit = Physics::raycast(camera->rayThrough(spot));
    return hit && (hit->object().answers("doRaycastEvent", 1.f) || hit->object().answers("doTapEvent"));
}

// A place for a thumb that only steers or looks: one that presses no button and taps nothing, as a person puts it
// down beside a screen or a switch rather than on it. The usual area first, then anywhere in that half of the screen;
// where every spot is taken, one that at least presses no button.
Vec2 freeSpotIn(const Rect& usual, const Rect& half)
{
    const auto spotsIn = [](const Rect& area) {
        std::vector<Vec2> spots;
        for (const float x : {0.f, 0.5f, 1.f})
            for (const float y : {0.f, 0.5f, 1.f})
                spots.push_back((area.min + area.size() * Vec2{x, y}) * Screen::size());
        return spots;
    };
    std::vector<Vec2> spots = spotsIn(usual);
    std::ranges::copy(spotsIn(half), std::back_inserter(spots));
    std::erase_if(spots, [](Vec2 spot) { return Pointer::isOverWidget(spot); });
    if (spots.empty())
        return usual.min * Screen::size();
    const auto untapped = std::ranges::find_if(spots, [](Vec2 spot) { return !tapsTheWorld(spot); });
    return untapped != spots.end() ? *untapped : spots.front();
}

} // namespace

void Hands::use(Device device)
{
    releaseAll();
    current = device;
    if (device == Device::controller)
        plugController(true);
}

void Hands::plugController(bool plugged)
{
    if (plugged)
        DeviceEvents::controllerAdded(controllerId, "Journey controller");
    else
        DeviceEvents::controllerRemoved(controllerId);
}

void Hands::releaseAll()
{
    DeviceEvents::releaseAll();
    letGo.merge(held);
    held.clear();
    stickOrigin = lookPoint = std::nullopt;
}

void Hands::set(const std::string& control, bool down)
{
    if (control.starts_with("mouse:"))
        setMouseButton(controlNamed<MouseButton>("mouse button", control.substr(6)), down);
    else if (control.starts_with("pad:"))
        setPadButton(controlNamed<PadButton>("controller button", control.substr(4)), down);
    else if (control.starts_with('-'))
        setAction(control.substr(1), -1, down);
    else if (std::isupper(control[0]))
        setAction(control, 1, down);
    else
        setKey(controlNamed<Key>("key", std::isdigit(control[0]) ? "digit" + control : control), down);
}

void Hands::change(const std::string& control, bool down, const std::function<void()>& queue)
{
    if (down && letGo.contains(control) && nextFrame)
        nextFrame();
    if (down)
        held.insert(control);
    else if (held.erase(control))
        letGo.insert(control);
    queue();
}

void Hands::setKey(Key key, bool down)
{
    change(fmt::format("key:{}", enumName(key)), down, [&] { DeviceEvents::key(key, down); });
}

void Hands::setMouseButton(MouseButton button, bool down)
{
    change(fmt::format("mouse:{}", enumName(button)), down, [&] { DeviceEvents::mouseButton(button, down); });
}

void Hands::setTouch(int finger, std::optional<Vec2> down)
{
    change(fmt::format("finger:{}", finger), down.has_value(), [&] {
        if (down)
            DeviceEvents::touchBegan(finger, *down);
        else
            DeviceEvents::touchEnded(finger);
    });
}

void Hands::finger(int number, std::optional<Vec2> down)
{
    setTouch(firstScriptFinger + number, down);
}

void Hands::moveFinger(int number, Vec2 place)
{
    DeviceEvents::touchMoved(firstScriptFinger + number, place);
}

void Hands::setAction(const std::string& action, float direction, bool down)
{
    if (current == Device::touch)
        return setByTouch(action, down);
    const Bindings& bindings = Bindings::of(action);
    if (current == Device::keyboard) {
        if (const auto key = firstBound(bindings.keys, direction))
            return setKey(*key, down);
        if (const auto button = firstBound(bindings.mouse, direction))
            return setMouseButton(*button, down);
    } else {
        if (const auto button = firstBound(bindings.pad, direction))
            return setPadButton(*button, down);
        if (!bindings.sticks.empty())
            return setPadAxis(bindings.sticks[0].control, down ? direction * bindings.sticks[0].direction : 0);
    }
    throw std::runtime_error(fmt::format("{} has no control on the {}", action, enumName(current)));
}

void Hands::setByTouch(const std::string& action, bool down)
{
    const int finger = actionFingers.try_emplace(action, firstActionFinger + countOf(actionFingers)).first->second;
    if (!down)
        return setTouch(finger, std::nullopt);
    const std::string button = touchButtons.contains(action) ? touchButtons[action] : "touch" + action;
    // Whatever answers Action also answers a tap on it.
    const bool tapsTheView = action == "Action" && !touchButtons.contains(action) && objectsNamed(button).empty();
    setTouch(finger, tapsTheView ? Screen::center() : screenPoint(button));
}

void Hands::setPadButton(PadButton button, bool down)
{
    plugController(true);
    change(fmt::format("pad:{}", enumName(button)), down, [&] { DeviceEvents::padButton(controllerId, button, down); });
}

void Hands::setPadAxis(PadAxis axis, float value)
{
    plugController(true);
    DeviceEvents::padAxis(controllerId, axis, value);
}

void Hands::tilt(bool leftStick, Vec2 tilt)
{
    const Vec2 raw = tilt.normalized() * lerp(DeviceEvents::deadZone, 1, tilt.length());
    setPadAxis(leftStick ? PadAxis::leftX : PadAxis::rightX, raw.x);
    setPadAxis(leftStick ? PadAxis::leftY : PadAxis::rightY, raw.y);
}

void Hands::moveMouse(Vec2 movement)
{
    const Vec2 moved = mouse + movement;
    mouse = {clamp(moved.x, 0, Screen::size().x), clamp(moved.y, 0, Screen::size().y)};
    DeviceEvents::mouseMoved(mouse, movement);
}

void Hands::pointAt(Vec2 screenPoint)
{
    if (current == Device::touch)
        DeviceEvents::touchMoved(pointerFinger, screenPoint);
    else
        moveMouse(screenPoint - mouse);
}

void Hands::pointerDown(Vec2 screenPoint)
{
    if (current == Device::touch)
        return setTouch(pointerFinger, screenPoint);
    if (Screen::isMouseCaptured())
        throw Missing("the mouse is captured, so it cannot point");
    pointAt(screenPoint);
    setMouseButton(MouseButton::left, true);
}

void Hands::pointerUp()
{
    if (current == Device::touch)
        setTouch(pointerFinger, std::nullopt);
    else
        setMouseButton(MouseButton::left, false);
}

void Hands::move(Vec2 direction)
{
    if (current == Device::controller)
        return tilt(true, direction);
    if (current == Device::touch)
        return moveByTouch(direction);
    for (const float sign : {-1.f, 1.f}) {
        setAction("MoveHorizontal", sign, direction.normalized().x * sign > keyShare);
        setAction("MoveVertical", sign, direction.normalized().y * sign > keyShare);
    }
}

void Hands::moveByTouch(Vec2 direction)
{
    if (direction == Vec2{}) {
        setTouch(stickFinger, std::nullopt);
        stickOrigin.reset();
        return;
    }
    if (!stickOrigin)
        setTouch(stickFinger, stickOrigin.emplace(freeSpotIn(stickArea, stickHalf)));
    const float reach = lerp(stickSlack, stickReach, direction.length());
    DeviceEvents::touchMoved(stickFinger, *stickOrigin + direction.normalized() * reach);
}

Vec2 Hands::look(Vec2 amount)
{
    looked = amount;
    if (current == Device::touch)
        return lookByTouch(amount);
    if (current == Device::controller)
        tilt(false, amount);
    else if (amount != Vec2{})
        moveMouse(amount);
    return amount;
}

// At the edge of its half of the screen the thumb lifts, and lands again in the next frame.
Vec2 Hands::lookByTouch(Vec2 movement)
{
    if (!lookPoint) {
        if (movement != Vec2{})
            setTouch(lookFinger, lookPoint.emplace(freeSpotIn(lookLandingArea, lookHalf)));
        return {};
    }
    const Vec2 swipe = movement.normalized() * std::min(movement.length(), longestSwipe * Screen::size().y);
    *lookPoint += swipe;
    if (swipe != Vec2{} && Rect{lookArea.min * Screen::size(), lookArea.max * Screen::size()}.contains(*lookPoint)) {
        DeviceEvents::touchMoved(lookFinger, *lookPoint);
        return swipe;
    }
    setTouch(lookFinger, std::nullopt);
    lookPoint.reset();
    return {};
}

} // namespace dev
