/*
 * Tests the border between the engine and the system it runs on. Commands from xdotool reach a
 * window on a virtual X11 desktop, while made-up SDL events and a virtual controller go to an
 * offscreen window. In both cases a frame has to run before Input, Screen or Application shows
 * what came in. The last tests need no window events and cover a signal, the frame cap and shared
 * pictures.
 */
#include "support/EngineTest.h"
#include "support/VirtualDesktop.h"

#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Writes the notices into one string in the order they come, so a single comparison finds a
// missing, doubled or misplaced one.
class NoticeTaker : public Component {
public:
    std::string notices;

private:
    void onApplicationFocus(bool focused) override { notices += focused ? "focus " : "blur "; }
    void onApplicationPause(bool paused) override { notices += paused ? "pause " : "resume "; }
};

// The desktop's side of the host, on a window that needs no display.
class WindowTest : public EngineTest {
protected:
    explicit WindowTest(const char* driver = "offscreen") : EngineTest(windowOn(driver)) {}

    // Static because it runs while the arguments for the base class are made, before the fixture
    // exists. SDL reads the variables when it starts, so they must be set before EngineTest is
    // constructed.
    static Settings windowOn(const char* driver)
    {
        setenv("SDL_VIDEODRIVER", driver, 1);
        // SDL otherwise drops controller events while no window of the program has the keyboard
        // focus.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        return {.sound = Settings::Sound::none, .width = 320, .height = 200};
    }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        step();
    }

    void sendWindowEvent(Uint8 kind) { send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
};

// Bases are built in the order listed, so the desktop is there before the window opens and goes
// away after it has closed. Keep VirtualDesktop first.
class DesktopTest : private VirtualDesktop, public WindowTest {
protected:
    DesktopTest() : WindowTest("x11") {}

    // Gives the command and runs frames until the game has seen it, however slow the machine is.
    bool answers(const std::string& command, const std::function<bool()>& seen)
    {
        if (std::system(("xdotool " + command).c_str()) != 0)
            return false;
        // The condition is tested after each frame because a press shows for a single frame and
        // could be missed between two looks. The deadline of 30 seconds turns a lost event into a
        // failure instead of a hang.
        for (const auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline;) {
            step();
            if (seen())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
};

using HostTest = EngineTest;

} // namespace

TEST_F(DesktopTest, AnswersRealKeysAndTheMouse)
{
    // The quotes are for the shell that std::system starts. --sync waits for the window to appear,
    // and %1 in the commands below stands for the window found.
    const std::string window = "search --sync --name '^Quellium$' ";
    ASSERT_TRUE(answers(window + "windowfocus --sync", [] { return SDL_GetKeyboardFocus() != nullptr; }));
    // The desktop counts rows from the top and Input from the bottom: in a window 200 high, row 19
    // becomes 200 - 1 - 19 = 180.
    EXPECT_TRUE(answers(window + "mousemove --window %1 40 19", [] { return Input::pointer() == Vec2{40, 180}; }));
    EXPECT_TRUE(answers("keydown s", [] { return Input::axis("MoveVertical") == -1; }));
    EXPECT_TRUE(answers("keyup s", [] { return Input::axis("MoveVertical") == 0; }));
    EXPECT_TRUE(answers("key space", [] { return Input::pressed("Jump"); }));
    EXPECT_TRUE(answers("click 1", [] { return Input::pressed("Shoot"); }));
    EXPECT_TRUE(answers("click 4", [] { return Input::wheel() > 0; }));
    EXPECT_TRUE(answers(window + "windowsize 400 300", [] { return Screen::size() == Vec2{400, 300}; }));

    Screen::setMouseCaptured(true);
    step(3);
    // A move of -20 goes up on the desktop, so it must arrive as a positive y. The captured
    // pointer itself stays at the centre.
    EXPECT_TRUE(answers("mousemove_relative 30 -20",
                        [] { return Input::mouseMovement().x > 0 && Input::mouseMovement().y > 0; }));
    EXPECT_EQ(Input::pointer(), Screen::center());
}

TEST_F(WindowTest, AControllerReachesTheActionsUntilItIsUnplugged)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    step(2);
    // Counted rather than taken to be 1, since the machine may have real controllers plugged in.
    const std::size_t plugged = Input::controllers().size();
    // Attaching returns a device index, which shifts as devices come and go, so the controller is
    // looked up through its instance id.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's stick axis grows downwards, so its minimum is fully up and must read as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    step(2);
    EXPECT_TRUE(Input::held("Jump") && Input::held("Shoot"));
    EXPECT_FLOAT_EQ(Input::axis("MoveVertical"), 1);

    // Unplugged with the button, stick and trigger still pushed. No release events are sent here,
    // so the engine must let go of the actions itself.
    SDL_JoystickDetachVirtual(index);
    step(2);
    EXPECT_FALSE(Input::held("Jump") || Input::held("Shoot") || Input::held("MoveVertical"));
    EXPECT_EQ(Input::controllers().size(), plugged - 1);
}

TEST_F(WindowTest, AFingerArrivesInPixelsFromTheBottom)
{
    // SDL's finger ids have 64 bits, and this one doesn't fit into 32. Positions are shares of the
    // window from the top left: 0.25 of 320 is 80, and 0.25 of 200 is 50 from the top, so 150 from
    // the bottom.
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}});
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].position, (Vec2{80, 150}));
    EXPECT_TRUE(Input::pressed(MouseButton::left));
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}});
    EXPECT_TRUE(Input::released(MouseButton::left));
}

TEST_F(WindowTest, GivesNoticesAndLetsGoWhenItLosesFocus)
{
    // One frame passes before the taker exists, so notices from the window's opening can't get
    // into its string.
    step();
    const NoticeTaker& taker = make<NoticeTaker>();
    Screen::setMouseCaptured(true);
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
    EXPECT_TRUE(Input::held(Key::w));

    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // No key-up event was sent: losing the focus alone must release the key and the mouse.
    EXPECT_FALSE(Input::held(Key::w) || Screen::isMouseCaptured());
    for (const Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        sendWindowEvent(kind);
    EXPECT_EQ(taker.notices, "blur pause resume focus ");
    // The wish to capture the mouse outlives the loss of focus and takes effect again when the
    // focus returns.
    EXPECT_TRUE(Screen::isMouseCaptured());

    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(HostTest, ASignalAsksToQuit)
{
    // The signal is handled before raise returns. Without a handler in place SIGTERM would end the
    // whole test program here.
    std::raise(SIGTERM);
    step();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(HostTest, TheFrameCapSleeps)
{
    Host host;
    Application::setTargetFrameRate(100);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    // 31 calls have 30 gaps between them, and at 100 frames a second a gap is 10 ms, which makes
    // the 300 ms below.
    for (int frame = 0; frame <= 30; ++frame)
        host.waitForNextFrame();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    // std::clock counts processor time, so a wait that spins instead of sleeping would use far
    // more than this tenth of a second.
    EXPECT_LT(std::clock() - processorStart, CLOCKS_PER_SEC / 10);
}

TEST_F(HostTest, SharingNeverReplacesAnEarlierPicture)
{
    const std::string file = Application::cacheFolder() + "/view.png";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the file is shared.
    std::ofstream(file) << "picture";
    const std::string first = Application::sharePicture(file);
    const std::string second = Application::sharePicture(file);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first) && std::filesystem::exists(second));
    EXPECT_EQ(Application::sharePicture(file + ".missing"), "");
}
