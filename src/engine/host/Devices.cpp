/*
 * Translates SDL events into the engine's own DeviceEvents. Devices::take receives each event and
 * sorts it by type; keys and controller axes go to free functions, while motion, touches and new
 * controllers go to methods that need the window or the stored state. Open controllers are kept by
 * SDL instance id and fingers by SDL finger id. Rumble runs the other way, from a DeviceEvents
 * request to the controllers.
 */
#include "engine/host/Devices.h"

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/DeviceEvents.h"

namespace engine {
namespace {

// The gap between the two keeps a half-pulled trigger from chattering.
constexpr float triggerPull = 0.35f;
// Between the two limits nothing is reported, so the last state stands.
constexpr float triggerRelease = 0.25f;

// Holds the keys that takeKey cannot work out by counting. Digit 0 is among them because SDL
// places it after 9, outside the run from 1. Both enter keys become the same Key.
const std::map<int, Key> namedKeys = {
    {SDL_SCANCODE_0, Key::digit0},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_LEFTBRACKET, Key::leftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::rightBracket},
    {SDL_SCANCODE_LSHIFT, Key::leftShift},
    {SDL_SCANCODE_RSHIFT, Key::rightShift},
    {SDL_SCANCODE_LCTRL, Key::leftControl},
    {SDL_SCANCODE_RCTRL, Key::rightControl},
    {SDL_SCANCODE_LALT, Key::leftAlt},
    {SDL_SCANCODE_RALT, Key::rightAlt},
};

// A button that is not listed here is ignored.
const std::map<int, MouseButton> mouseButtons = {
    {SDL_BUTTON_LEFT, MouseButton::left},
    {SDL_BUTTON_RIGHT, MouseButton::right},
    {SDL_BUTTON_MIDDLE, MouseButton::middle},
};

const std::map<int, PadButton> padButtons = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_X, PadButton::x},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::leftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::rightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::leftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

// Scancodes stand for positions on the keyboard, so the result does not depend on the user's
// layout.
void takeKey(const SDL_KeyboardEvent& event)
{
    const int code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Relies on Key listing a to z, and digit1 to digit9, in unbroken order: the scancode of C
    // lies 2 after A and becomes Key::a plus 2.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    // The system repeats a held key; dropping the repeats leaves one press and one release.
    if (event.repeat)
        return;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        DeviceEvents::key(after(Key::a, code - SDL_SCANCODE_A), down);
    else if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        DeviceEvents::key(after(Key::digit1, code - SDL_SCANCODE_1), down);
    else if (namedKeys.contains(code))
        DeviceEvents::key(namedKeys.at(code), down);
}

void takeAxis(const SDL_ControllerAxisEvent& event)
{
    // SDL's range is lopsided: 32767 gives 1, while -32768 gives slightly less than -1.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    const auto pull = [&](PadButton trigger) {
        // A trigger read at 0.30, 0.36, 0.30 and 0.24 reports nothing, down, nothing and up.
        // Further events beyond a limit report the same state again.
        if (value >= triggerPull || value <= triggerRelease)
            DeviceEvents::padButton(event.which, trigger, value >= triggerPull);
    };
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return DeviceEvents::padAxis(event.which, PadAxis::leftX, value);
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's stick values grow downwards, so the sign is turned to make up positive.
        return DeviceEvents::padAxis(event.which, PadAxis::leftY, -value);
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return DeviceEvents::padAxis(event.which, PadAxis::rightX, value);
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return DeviceEvents::padAxis(event.which, PadAxis::rightY, -value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return pull(PadButton::leftTrigger);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return pull(PadButton::rightTrigger);
    }
}

} // namespace

Devices::Devices(const Window& window) : window(window)
{
    // A failure is only logged; construction goes on, and the other devices do not depend on it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::warning("Controllers are not available: {}", SDL_GetError());
    // The destructor must undo this subscription, or a later request would call into a destroyed
    // object.
    DeviceEvents::rumbleRequested().add(this, &Devices::rumble);
}

Devices::~Devices()
{
    DeviceEvents::rumbleRequested().remove(this);
}

// Event types without a case are ignored, so the caller can pass on whatever SDL delivers.
void Devices::take(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return takeKey(event.key);
    case SDL_MOUSEMOTION:
        return takeMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (mouseButtons.contains(event.button.button))
            DeviceEvents::mouseButton(mouseButtons.at(event.button.button), event.button.state == SDL_PRESSED);
        return;
    case SDL_MOUSEWHEEL:
        return DeviceEvents::wheel(static_cast<float>(event.wheel.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return takeTouch(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED:
        // For this event alone SDL puts a device index in `which`; the other controller events
        // carry the instance id. connect translates one into the other.
        return connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        // Erasing the entry also closes the controller, through the deleter stored with it in
        // connect.
        controllers.erase(event.cdevice.which);
        return DeviceEvents::controllerRemoved(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (padButtons.contains(event.cbutton.button))
            DeviceEvents::padButton(event.cbutton.which, padButtons.at(event.cbutton.button),
                                    event.cbutton.state == SDL_PRESSED);
        return;
    case SDL_CONTROLLERAXISMOTION:
        return takeAxis(event.caxis);
    }
}

void Devices::takeMotion(const SDL_MouseMotionEvent& motion) const
{
    // SDL reports the mouse in window points, while positions here are in pixels. At a density of
    // 2, point 100 becomes pixel 200.
    const Vec2 density = window.pixelsPerPoint();
    const Vec2 position = Vec2{static_cast<float>(motion.x), static_cast<float>(motion.y)} * density;
    // Left unscaled, so that the view turns as fast on any display.
    const Vec2 movement{static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)};
    // SDL counts rows from the top and the engine from the bottom. With a height of 1080, row 0
    // becomes 1079 and row 1079 becomes 0.
    DeviceEvents::mouseMoved({position.x, Screen::size().y - 1 - position.y}, movement);
}

void Devices::takeTouch(const SDL_TouchFingerEvent& touch)
{
    // A touchpad reports fingers too, but it is the mouse.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touch.touchId);
    // Taking these as well would report one gesture twice, as mouse and as touch.
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // SDL gives finger positions as fractions of the window, measured from the top, so y is
    // flipped before scaling to pixels.
    const Vec2 position = Vec2{touch.x, 1 - touch.y} * Screen::size();
    if (touch.type == SDL_FINGERDOWN) {
        // Finds the lowest number not in use: with fingers 0 and 2 down, the next one becomes 1.
        // The numbers stay small, whatever ids SDL hands out.
        int number = 0;
        while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == number; }))
            ++number;
        // If the id is already present, try_emplace keeps its old number and that one is reported.
        DeviceEvents::touchBegan(fingers.try_emplace(touch.fingerId, number).first->second, position);
    } else if (const auto finger = fingers.find(touch.fingerId); finger != fingers.end()) {
        // The last position goes out before the end, so a touch finishes where the finger was
        // lifted. Moves and lifts of an unknown finger are dropped.
        DeviceEvents::touchMoved(finger->second, position);
        if (touch.type == SDL_FINGERUP) {
            DeviceEvents::touchEnded(finger->second);
            // Frees the number for the next finger, and must come after the last use of the
            // iterator.
            fingers.erase(finger);
        }
    }
}

void Devices::connect(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller that is already open is neither opened nor announced a second time.
    if (controllers.contains(id))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::warning("Cannot open a controller: {}", SDL_GetError());
        return;
    }
    // From here the map owns the controller and closes it when the entry goes.
    controllers.try_emplace(id, controller, SDL_GameControllerClose);
    const char* name = SDL_GameControllerName(controller);
    // SDL may return null for the name, so a general word stands in.
    DeviceEvents::controllerAdded(id, name ? name : "Controller");
}

void Devices::rumble(float strength, float seconds) const
{
    // Strength is a fraction from 0 to 1, spread over the 16-bit range SDL expects: 0.5 gives
    // 32767.
    const auto motor = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    // Every open controller shakes, with both motors at the same strength. SDL takes milliseconds,
    // so 0.25 s becomes 250.
    for (const auto& [id, controller] : controllers)
        SDL_GameControllerRumble(controller.get(), motor, motor, static_cast<Uint32>(roundToInt(seconds * 1000)));
}

} // namespace engine
