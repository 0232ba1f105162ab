/*
 * Drives the pause, options and shop screens through key, pad and focus events and checks what
 * follows in the time scale, the mouse, the selected button and the stored options. The fixture
 * loads one scene, whose two bare panels differ only in pauseWhenActive. A test switches objects
 * on or off, lets frames pass, and then reads static state such as pauseManager::IsPaused() or the
 * optionsManager values. Much of that state changes only in a later frame, so the steps between an
 * action and its check matter.
 */
#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"
#include "ui/buttons/uiSelectAnimation.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"
#include "ui/options/sliderManager.h"
#include "ui/panels/uiManagement.h"
#include "ui/panels/uiPanel.h"
#include "ui/pause/pauseManager.h"
#include "ui/prompts/buttonHints.h"

namespace {

class Menus : public SignedInTest {
protected:
    Menus()
    {
        // In the shop, gone is inactive from the start, so when buy is disabled its
        // selectOnDisable has to pass over selectButton and settle on the fallback, leave. The
        // cancel key clicks leave, and that click is what closes the shop.
        load(R"(
            objects:
              - use: menus/inputManagers
              - use: menus/pauseScreen
              - use: menus/optionsScreen
              - {name: pausing, active: false, components: {uiPanelActivator: , uiPanel: }}
              - {name: running, active: false, components: {uiPanelActivator: , uiPanel: {pauseWhenActive: false}}}
              - name: shop
                use: kit/canvas
                active: false
                components: {needsPointer: }
                children:
                  - {name: buy, use: kit/button, components: {ButtonManager: {selectOnEnable: true}, selectOnDisable: {selectButton: ../gone, fallbackButton: ../leave}}}
                  - {name: gone, use: kit/button, active: false}
                  - name: leave
                    use: kit/button
                    with: {onClick: [{to: /shop, call: setActive, with: false}]}
                    rect: {at: [0, -100]}
                    components: {clickOnCancel: })");
        step();
    }

    void press(Key key)
    {
        // Down and up are both sent before a frame runs; the four frames afterwards let the
        // effects of the key settle before a check.
        DeviceEvents::key(key, true);
        DeviceEvents::key(key, false);
        step(4);
    }

    // Reads the canvas, not the object: a panel covered by another stays active and merely has its
    // canvas turned off.
    static bool isDrawn(std::string_view panel) { return at(panel).get<Canvas>()->isEnabled(); }
};

TEST_F(Menus, TimeStopsUnderAnyPausingPanelAndOnlyTheTopIsDrawn)
{
    at("pausing").setActive(true);
    EXPECT_TRUE(pauseManager::IsPaused());
    // This panel does not pause by itself, so time must stay stopped on account of the one still
    // open beneath it. Its canvas comes on a frame later, hence the check on either side of the
    // step.
    at("running").setActive(true);
    EXPECT_FALSE(isDrawn("running"));
    step();
    EXPECT_TRUE(pauseManager::IsPaused());
    EXPECT_TRUE(isDrawn("running"));
    EXPECT_FALSE(isDrawn("pausing"));

    at("pausing").setActive(false);
    step();
    EXPECT_FALSE(pauseManager::IsPaused());
    EXPECT_TRUE(isDrawn("running"));
}

TEST_F(Menus, EachOpeningNeedsItsCloseButAnUnloadedPanelLetsTimeGo)
{
    const Ref<uiPanel> panel = at("running").get<uiPanel>();
    // A scale of 2 tells an untouched clock from one reset to 1: a Close without an opening must
    // leave the 2 alone.
    Time::setScale(2);
    panel->Close();
    EXPECT_EQ(Time::scale(), 2);

    panel->pauseWhenActive = true;
    at("running").setActive(true);
    // The activation and two Open calls meet a single Close, so openings are still outstanding and
    // time stays stopped. Unloading the scene then has to drop them all, and the scale ends at 1,
    // not at the earlier 2.
    panel->Open();
    panel->Open();
    panel->Close();
    EXPECT_TRUE(pauseManager::IsPaused());

    load("objects: []");
    EXPECT_TRUE(uiManagement::uiList.empty());
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Menus, TheMouseIsCapturedOnlyWhileSomethingAimsAndNothingIsOpen)
{
    const auto capturedNextFrame = [this] {
        step();
        return Screen::isMouseCaptured();
    };
    EXPECT_FALSE(capturedNextFrame());
    Component& aimer = make<uiPanel>("turret");
    mouseManager::setAiming(aimer, true);
    // Registering twice must not leave a second claim behind: destroying the one object below
    // frees the mouse, with no setAiming(false) before it.
    mouseManager::setAiming(aimer, true);
    EXPECT_TRUE(capturedNextFrame());
    // Two kinds of screen are tried: shop carries needsPointer, pausing a uiPanel.
    for (const char* screen : {"shop", "pausing"}) {
        at(screen).setActive(true);
        EXPECT_FALSE(capturedNextFrame()) << screen;
        at(screen).setActive(false);
        EXPECT_TRUE(capturedNextFrame()) << screen;
    }
    aimer.object().destroy();
    step();
    EXPECT_FALSE(capturedNextFrame());
}

TEST_F(Menus, AHiddenCursorIsKeptInTheWindowAndAShownOneIsLetGo)
{
    for (const bool controller : {true, false, true}) {
        controllerTypeManager::usingController = controller;
        step();
        EXPECT_EQ(Screen::isCursorVisible(), !controller);
        EXPECT_EQ(Screen::isCursorConfined(), controller);
    }
    // Opening and closing a screen leaves the hidden cursor as it was.
    at("pausing").setActive(true);
    step();
    at("pausing").setActive(false);
    step();
    EXPECT_FALSE(Screen::isCursorVisible());
    EXPECT_TRUE(Screen::isCursorConfined());
    // The flag is static and outlasts the scene, so it is put back by hand.
    controllerTypeManager::usingController = false;
}

TEST_F(Menus, EscapeClosesAnOpenScreenWithoutPausingWhicheverRunsFirst)
{
    for (const bool pauseMenuRunsLast : {false, true}) {
        at("shop").setActive(true);
        step(2);
        if (pauseMenuRunsLast) {
            // Enabled again after the shop, the pause screen is now the later of the two, the
            // reverse of the first pass. In either order one Escape must close the shop without
            // also opening the pause menu.
            at("pauseScreen").setActive(false);
            step();
            at("pauseScreen").setActive(true);
        }
        press(Key::escape);
        EXPECT_FALSE(at("shop").isActive());
        EXPECT_FALSE(pauseManager::IsPaused());
    }
}

TEST_F(Menus, AScreenUnderThePauseMenuIsLockedAndThenGetsItsFocusBack)
{
    at("shop").setActive(true);
    step(2);
    EXPECT_EQ(Focus::selected().get(), &at("shop/buy"));

    // Stands in for the window losing focus, which brings up the pause menu over the shop.
    Callbacks::toEnabled(at("pauseScreen"), Callbacks::applicationFocus, false);
    step(3);
    EXPECT_TRUE(pauseManager::IsPaused());
    EXPECT_FALSE(at("shop/buy").get<Button>()->interactable);

    press(Key::escape);
    EXPECT_FALSE(pauseManager::IsPaused());
    ASSERT_TRUE(at("shop").isActive());
    EXPECT_EQ(Focus::selected().get(), &at("shop/buy"));

    // With buy switched off and gone inactive, the selection moves to leave at once, without a
    // frame in between.
    at("shop/buy").setActive(false);
    EXPECT_EQ(Focus::selected().get(), &at("shop/leave"));
}

TEST_F(Menus, LosingFocusDoesNotBringThePauseMenuOverTheOptions)
{
    press(Key::escape);
    pauseManager::manager()->doOptions();
    Callbacks::toEnabled(at("pauseScreen"), Callbacks::applicationFocus, false);
    step();
    EXPECT_TRUE(isDrawn("optionsScreen/menu"));
    EXPECT_FALSE(at("pauseScreen/menu").isActive());
}

TEST_F(Menus, AControllerTriplesTheAimButNotWhatIsSaved)
{
    DeviceEvents::controllerAdded(1, "pad");
    DeviceEvents::padButton(1, PadButton::x, true);
    run(0.2);
    // The stored aim of 0.5 is tripled to 1.5 while the pad is in use. Saving at that moment must
    // still write 0.5, which shows once a key hands control back to the keyboard.
    EXPECT_FLOAT_EQ(optionsManager::aimXValue, 1.5f);
    optionsManager::options()->saveValues();
    DeviceEvents::key(Key::w, true);
    run(0.2);
    EXPECT_FLOAT_EQ(optionsManager::aimXValue, 0.5f);

    // A slider value below zero gives an aim of 0.1, so the aim neither stops nor reverses.
    optionsManager::options()->aimSlider->setSliderValue(-0.2f);
    optionsManager::options()->updatingValues();
    EXPECT_FLOAT_EQ(optionsManager::aimXValue, 0.1f);
}

TEST_F(Menus, AControllerTakenUpWhileSignedOutWaitsForTheUsersSettings)
{
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    DeviceEvents::controllerAdded(1, "pad");
    DeviceEvents::padButton(1, PadButton::x, true);
    run(0.3);
    // With nobody signed in, taking up the pad must not touch the save, which would log this
    // message. The tripling is made up for after the sign-in: 0.5 becomes 1.5.
    EXPECT_EQ(logged("called before save data was ready."), 0);

    ConsoleUserManager::Instance()->SignInPrimaryUser([](bool, const ConsoleUser&) {}, 0);
    run(0.2);
    EXPECT_FLOAT_EQ(optionsManager::aimXValue, 1.5f);
}

// A damaged save must still give settings that the controls can show and every reader takes alike.
TEST_F(Menus, SavedOptionsOutOfRangeLoadAsTheNearestSoundSetting)
{
    saveManager::SetFloat("optionMusicVolume", 7);
    // NaN compares false with every bound, so plain clamping would not catch it; it loads as 1.
    // The other volumes and distances go to the nearest end, 7 to 1 and -3 to 0, while the
    // switches 2 and -1 both load as 1.
    saveManager::SetFloat("optionEffectsVolume", std::numeric_limits<float>::quiet_NaN());
    saveManager::SetFloat("optionViewDistance", -3);
    saveManager::SetFloat("optionAimX", 1e30f);
    saveManager::SetInt("optionHeadBob", 2);
    saveManager::SetInt("optionInvertShip", -1);
    saveManager::SetInt("optionVibration", 0);
    optionsManager& options = *optionsManager::options();
    options.getUpdatedSettings();

    EXPECT_EQ(optionsManager::musicValue, 1);
    EXPECT_EQ(optionsManager::sfxValue, 1);
    EXPECT_EQ(optionsManager::viewValue, 0);
    EXPECT_EQ(optionsManager::aimXValue, 1);
    EXPECT_EQ(optionsManager::headBobValue, 1);
    EXPECT_EQ(optionsManager::invertShipValue, 1);
    EXPECT_EQ(optionsManager::vibrationValue, 0);
    options.saveValues();
    EXPECT_EQ(saveManager::GetFloat("optionMusicVolume"), 1);
    EXPECT_EQ(saveManager::GetFloat("optionEffectsVolume"), 1);
    EXPECT_EQ(saveManager::GetInt("optionHeadBob"), 1);
}

TEST_F(Menus, ADelayedFocusWaitsForGameTimeAndThenRunsTheIconThereAndBack)
{
    load(R"(
        objects:
          - name: button
            components:
              Image:
              Button:
              buttonSelect: {selectDelay: 0.5}
              uiSelectAnimation: {image: ., sprites: [icons/up, icons/right, icons/down], framesPerSecond: 5})");
    const auto frames = at("button").get<uiSelectAnimation>()->sprites;
    Time::setScale(0);
    // One second is twice the delay, but at scale 0 no game time passes and nothing is selected.
    run(1);
    EXPECT_FALSE(Focus::selected());

    Time::setScale(1);
    run(0.6);
    // At 5 frames a second each sprite lasts 0.2 s. The run of 0.6 s ends 0.1 s after the focus,
    // so each sample falls mid-sprite. The last sprite is seen twice, as the end of the way there
    // and the start of the way back, and then the first one stays.
    for (const std::size_t frame : {0, 1, 2, 2, 1, 0, 0}) {
        EXPECT_EQ(at("button").get<Image>()->sprite, frames[frame]);
        run(0.2);
    }
}

TEST_F(Menus, HintsFadeInAndThenOutForGoodEvenWhilePaused)
{
    load("objects: [{name: hints, components: {CanvasGroup: {alpha: 0}, buttonHints: {curGroup: ., fadeTime: 1}}}]");
    Time::setScale(0);
    // Samples lie 0.5 s apart: full at 0.5 and 1 s, half at 1.5 s, gone at 2 s. Afterwards
    // curGroup is cleared, so nothing is left to fade in again.
    for (const float alpha : {1.f, 1.f, 0.5f, 0.f, 0.f}) {
        run(0.5);
        EXPECT_NEAR(at("hints").get<CanvasGroup>()->alpha, alpha, 0.06);
    }
    EXPECT_FALSE(at("hints").get<buttonHints>()->curGroup);
}

} // namespace
