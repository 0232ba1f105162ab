// Keys, buttons, sticks, the mouse and fingers.

#include "dev/Arguments.h"
#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/core/Names.h"

namespace dev {
namespace {

// The time a `drag` takes when it has no `for`. At 60 frames per second, 0.3 s makes 18 moves of
// the pointer.
constexpr float dragSeconds = 0.3f;

Vec2 takePair(Words& words)
{
    const std::string text = words.take();
    const std::vector<float> numbers = toNumbers(text);
    // Anything but two numbers fails the step here, before the callers have sent any input.
    if (numbers.size() != 2)
        throw std::runtime_error(fmt::format("'{}' is not a pair such as 0,1", text));
    return {numbers[0], numbers[1]};
}

int framesIn(const Journey& journey, float seconds)
{
    // Never less than 1: `moveMouse` passes 0 when it has no `for`, and then divides by the
    // result. At 60 frames per second, 0.05 s gives 3 frames.
    return std::max(static_cast<int>(std::lround(seconds / journey.sandbox.frameLength)), 1);
}

// With `for SECONDS`, holds for that long and lets go: the step takes just that time, and the first frame of the step
// after takes the release in, together with what that step does. Without, holds on while the journey continues.
void holdFor(Journey& journey, std::optional<float> seconds, const std::function<void(bool)>& hold)
{
    hold(true);
    // Zero seconds still play one frame, so the game takes the input in before the next step
    // begins.
    journey.run(seconds.value_or(0));
    if (seconds)
        hold(false);
}

void chooseDevice(Journey& journey, Words& words)
{
    const std::string name = words.take();
    // `mouse` chooses the keyboard device too. The two names differ only in that `only` may follow
    // `keyboard`.
    const auto device = enumNamed<Hands::Device>(name == "mouse" ? "keyboard" : name);
    if (!device)
        throw std::runtime_error(unknownName("device", name, enumNames<Hands::Device>()));
    journey.hands.use(*device);
    // Set anew by each `device` step, so a later one without `only` brings the clicks with the
    // pointer back.
    journey.clicksByFocus = name == "keyboard" && words.accept("only");
}

// Each down for one frame and up in the next.
void press(Journey& journey, Words& words)
{
    // Each control goes through down and up before the next is taken, so `press A B` takes four
    // frames and the two are never down together.
    do {
        // The 0 counts as a time given, so `holdFor` lets go after one frame. The control is taken
        // once, when the lambda is made, not at each of its two calls.
        holdFor(journey, 0, [&, control = words.take()](bool down) { journey.hands.set(control, down); });
        journey.frame();
    } while (!words.empty());
}

// Takes its own copy of the words and uses it up, so that callers can pass the same list again to
// let go.
void setAll(Journey& journey, Words controls, bool down)
{
    do {
        journey.hands.set(controls.take(), down);
    } while (!controls.empty());
}

void hold(Journey& journey, Words& words)
{
    // The option is read first, so that `takeAll` leaves `for` and its number out of the controls.
    const std::optional<float> seconds = words.option("for");
    holdFor(journey, seconds, [&, controls = words.takeAll()](bool down) { setAll(journey, controls, down); });
}

void release(Journey& journey, Words& words)
{
    if (words.accept("all"))
        journey.hands.releaseAll();
    else
        setAll(journey, words.takeAll(), false);
    // Plays the frame that takes the release in, so that it does not fall together with the next
    // step's input.
    journey.frame();
}

void move(Journey& journey, Words& words)
{
    const Vec2 direction = takePair(words);
    // Without `for`, the direction stays set until a later step changes it.
    holdFor(journey, words.option("for"), [&](bool on) { journey.hands.move(on ? direction : Vec2{}); });
}

void stick(Journey& journey, Words& words)
{
    const bool left = words.accept("left");
    if (!left && !words.accept("right"))
        throw std::runtime_error("a stick is `left` or `right`");
    const Vec2 tilt = takePair(words);
    holdFor(journey, words.option("for"), [&](bool on) { journey.hands.tilt(left, on ? tilt : Vec2{}); });
}

void moveMouse(Journey& journey, Words& words)
{
    const Vec2 movement = takePair(words);
    const int frames = framesIn(journey, words.option("for").value_or(0));
    // Pressed in the first frame of the movement and let go in the next, as by a hand that turns and presses at once.
    const std::optional<Words> pressed = words.accept("with") ? std::optional(words.takeAll()) : std::nullopt;
    for (int frame = 0; frame < frames; ++frame) {
        if (pressed && frame < 2)
            setAll(journey, *pressed, frame == 0);
        // An equal share for each frame: 90,0 for 0.05 s at 60 frames per second is 30,0 in each
        // of 3 frames. Without `for`, the whole movement falls into one.
        journey.hands.moveMouse(movement / frames);
        journey.frame();
    }
    // The loop lets go in its second frame. When there is only one, that is done here, and the
    // next frame played takes it in.
    if (pressed && frames == 1)
        setAll(journey, *pressed, false);
}

void wheel(Journey& journey, Words& words)
{
    DeviceEvents::wheel(words.takeNumber());
    journey.frame();
}

void point(Journey& journey, Words& words)
{
    journey.hands.pointAt(screenPoint(words.take()));
    journey.frame();
}

void tap(Journey& journey, Words& words)
{
    const Vec2 place = screenPoint(words.take());
    const std::optional<float> seconds = words.option("for");
    // Passing 0 for a missing time makes `holdFor` let go; an empty one would leave the pointer
    // down.
    holdFor(journey, seconds.value_or(0),
            [&](bool down) { down ? journey.hands.pointerDown(place) : journey.hands.pointerUp(); });
    // A tap without a time is a press.
    if (!seconds)
        journey.frame();
}

void drag(Journey& journey, Words& words)
{
    const int frames = framesIn(journey, words.option("for").value_or(dragSeconds));
    const Vec2 from = screenPoint(words.take());
    words.accept("to");
    const Vec2 to = screenPoint(words.take());
    // The press gets a frame of its own at the start, and the release one at the end. A drag
    // without `for` thus takes 1 + 18 + 1 = 20 frames at 60 per second.
    journey.hands.pointerDown(from);
    journey.frame();
    // Counts from 1 up to and including `frames`, so the last move has the factor 1 and ends on
    // `to` itself.
    for (int frame = 1; frame <= frames; ++frame) {
        journey.hands.pointAt(lerp(from, to, static_cast<float>(frame) / frames));
        journey.frame();
    }
    journey.hands.pointerUp();
    journey.frame();
}

void finger(Journey& journey, Words& words)
{
    // The number tells fingers apart, so several can be down at once over a series of steps.
    const int number = toWholeNumber(words.take());
    if (words.accept("up"))
        journey.hands.finger(number, std::nullopt);
    else if (words.accept("to"))
        journey.hands.moveFinger(number, screenPoint(words.take()));
    else if (words.accept("down"))
        journey.hands.finger(number, screenPoint(words.take()));
    else
        throw std::runtime_error("a finger goes `down PLACE`, `to PLACE` or `up`");
    journey.frame();
}

void bindTouch(Journey& journey, Words& words)
{
    // Taken in a statement of its own: in a single assignment the right side is evaluated first,
    // which would swap the two words.
    const std::string action = words.take();
    journey.hands.touchButtons[action] = words.take();
}

// A template rather than a lambda with a capture, because `Verb::run` is a plain function pointer.
template <bool plugged>
void plug(Journey& journey, Words&)
{
    journey.hands.plugController(plugged);
    journey.frame();
}

// The two lasting verbs change only `journey.hands` and `clicksByFocus`, which start afresh with
// each journey, so they have to be run again after a restart. Held input is not brought back.
const Register<Verb> verbs{
    {"device", chooseDevice, true},
    {"touchbutton", bindTouch, true},
    {"press", press},
    {"hold", hold},
    {"release", release},
    {"move", move},
    {"stick", stick},
    {"mouse", moveMouse},
    {"wheel", wheel},
    {"point", point},
    {"tap", tap},
    {"drag", drag},
    {"finger", finger},
    {"plug", plug<true>},
    {"unplug", plug<false>},
};

} // namespace
} // namespace dev
