/*
 * Feeds device events straight into the input system, without a window, and checks the actions,
 * pointer and touches that come out. Events are queued by the calls from DeviceEvents and take
 * effect when a frame is stepped, so several in a row arrive in the same frame. watch turns the
 * following frames into a string, which shows the length and order of presses at a glance.
 */
#include "support/EngineTest.h"

#include "engine/content/Node.h"
#include "engine/host/Screen.h"
#include "engine/input/Bindings.h"

using namespace DeviceEvents;

class InputTest : public EngineTest {
protected:
    // The next frames of an action, one letter each: Pressed, Held, Released or nothing.
    std::string watch(std::string_view action, int frames)
    {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            seen += Input::pressed(action) ? 'P' : Input::released(action) ? 'R' : Input::held(action) ? 'H' : '.';
            // Being held must agree with the letter: true in the frame of the press, false in the
            // frame of the release.
            EXPECT_EQ(Input::held(action), seen.back() == 'P' || seen.back() == 'H');
        }
        return seen;
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen)
{
    // All four changes arrive before the first frame. They are spread out at one change a frame,
    // so a quick tap isn't lost: hence P, R, P, R and then nothing.
    for (const bool down : {true, false, true, false})
        key(Key::space, down);
    EXPECT_EQ(watch("Jump", 5), "PRPR.");
}

TEST_F(InputTest, AnActionIsHeldUntilItsLastControlLetsGo)
{
    controllerAdded(4, "pad");
    key(Key::space, true);
    padButton(4, PadButton::a, true);
    EXPECT_EQ(watch("Jump", 2), "PH");
    key(Key::space, false);
    // The pad's button still holds the action, so letting go of the key gives neither a release
    // nor a new press.
    EXPECT_EQ(watch("Jump", 1), "H");
    padButton(4, PadButton::a, false);
    EXPECT_EQ(watch("Jump", 2), "R.");
}

TEST_F(InputTest, SticksHaveARoundDeadZoneAndDoNotChatter)
{
    controllerAdded(0, "pad");
    const auto tilt = [&](float x, float y) {
        padAxis(0, PadAxis::leftX, x);
        padAxis(0, PadAxis::leftY, y);
        step();
        return Vec2{Input::axis("MoveHorizontal"), Input::axis("MoveVertical")};
    };
    // The tilt is about 0.18 long and counts as rest. It must not make the controller the last
    // used device either.
    EXPECT_EQ(tilt(0.1f, -0.15f), Vec2{});
    EXPECT_EQ(Input::lastDevice(), InputDevice::keyboard);
    // What lies beyond the dead zone is stretched to the full range. A zone of 0.2 gives (0.6 -
    // 0.2) / 0.8 = 0.5.
    EXPECT_NEAR(tilt(0, -0.6f).y, -0.5f, 1e-4);
    EXPECT_EQ(Input::lastDevice(), InputDevice::controller);
    // A corner of the stick's square is about 1.41 long and is cut back to 1, so diagonals are no
    // faster.
    EXPECT_NEAR(tilt(1, 1).length(), 1, 1e-4);

    // tilt(1, 1) has already pressed the action, so the first letter is H and not P. Small moves
    // to either side of 0.6 must not release and press it again.
    for (const float wobble : {0.58f, 0.62f, 0.58f}) {
        padAxis(0, PadAxis::leftY, 0);
        padAxis(0, PadAxis::leftX, wobble);
        EXPECT_EQ(watch("UIHorizontal", 1), "H");
    }
}

TEST_F(InputTest, UnpluggingOrLosingFocusLeavesNothingHeld)
{
    std::size_t listedWhileLeaving = 0;
    Input::controllerDisconnecting().add(this,
                                         [&](const Controller&) { listedWhileLeaving = Input::controllers().size(); });
    controllerAdded(1, "pad");
    padButton(1, PadButton::rightTrigger, true);
    padAxis(1, PadAxis::leftY, 1);
    step();
    controllerRemoved(1);
    EXPECT_EQ(watch("Shoot", 2), "R.");
    EXPECT_EQ(Input::axis("MoveVertical"), 0);
    // The event comes while the controller is still in the list, so a listener can look at it.
    EXPECT_EQ(listedWhileLeaving, 1u);

    // Pressed and let go within one frame, and yet the press is seen before the release.
    key(Key::w, true);
    touchBegan(0, {5, 5});
    releaseAll();
    EXPECT_EQ(watch("MoveVertical", 3), "PR.");
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, ATouchIsThePointerButNoAction)
{
    Screen::setMouseCaptured(true);
    mouseMoved({10, 10}, {3, 4});
    step();
    EXPECT_EQ(Input::pointer(), Screen::center());
    EXPECT_EQ(Input::mouseMovement(), (Vec2{3, 4}));

    // The whole touch happens within one frame. Its beginning is shown first, at the place where
    // it began, and its end a frame later with the movement of 130 - 100 = 30.
    touchBegan(2, {100, 50});
    touchMoved(2, {130, 50});
    touchEnded(2);
    step();
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::began);
    EXPECT_EQ(Input::pointer(), (Vec2{100, 50}));
    EXPECT_TRUE(Input::pressed(MouseButton::left));
    // A touch acts as the left mouse button but leaves the actions bound to that button alone, so
    // tapping the screen doesn't shoot.
    EXPECT_FALSE(Input::held("Shoot"));
    step();
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::ended);
    EXPECT_EQ(Input::touches()[0].movement, (Vec2{30, 0}));
    EXPECT_TRUE(Input::released(MouseButton::left));
}

TEST_F(InputTest, NamesBindingsAndRefusesWrongNames)
{
    // Asked for the mouse, it still names the key E, so a player with keyboard and mouse gets a
    // usable hint.
    EXPECT_EQ(Input::bindingName("Action", InputDevice::mouse), "E");
    EXPECT_EQ(Input::bindingName("MoveHorizontal", InputDevice::keyboard), "A/D");
    EXPECT_EQ(Input::bindingName("Shoot", InputDevice::controller), "RT");
    EXPECT_THROW(Input::held("Jmup"), std::invalid_argument);
    EXPECT_THAT([] { Bindings::read(Node::parse("\nkeys: [w, spcae]", "input.yaml")); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("input.yaml:2: unknown control 'spcae'")));
}
