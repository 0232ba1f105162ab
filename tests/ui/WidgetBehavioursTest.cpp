/*
 * Checks small components by what they do to the place, colour, enabled state or saved values of a
 * widget. Most tests hand component text to place(), which loads a new scene on every call, so
 * nothing taken from an earlier scene may be used after the next call. The screen size and the
 * saveManager values do outlast a load, and the buttonMover tests rely on that to see a stored
 * place come back.
 */
#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/layout/buttonMover.h"
#include "ui/suit/suitManager.h"

namespace {

class WidgetBehavioursTest : public SignedInTest {
protected:
    // On the widget "page/it".
    SceneObject& place(const std::string& components)
    {
        // The widget is authored at [100, 40], so a component that leaves it alone shows as {100,
        // 40} in the expectations.
        load("objects: [{name: page, use: kit/canvas, children: [{name: it, rect: {at: [100, 40]}, components: {" +
             components + "}}]}]");
        return at("page/it");
    }
};

TEST_F(WidgetBehavioursTest, APanelSlidesInEachTimeItIsShown)
{
    SceneObject& panel = place("panelAnimator: ");
    // The slide has to finish with game time stopped, so it cannot depend on the time scale.
    Time::setScale(0);
    run(0.4);
    EXPECT_EQ(panel.localPosition(), (Vec3{189, 40, 0}));
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(panel.localPosition().x, -120);
    // Halfway between the start at -120 and the rest at 189 lies (-120 + 189) / 2 = 34.5, reached
    // after about eleven frames.
    step(11);
    EXPECT_NEAR(panel.localPosition().x, 34.5f, 1);
}

TEST_F(WidgetBehavioursTest, TextCyclesThroughItsColours)
{
    const Text& text = *place("Text: , textAnimateColor: {colors: [ff0000, 00ff00, 0000ff]}").get<Text>();
    // Samples come a second apart, one colour each, and the fourth is red again because the list
    // of three wraps round. Green is recognised by red and blue both being low.
    for (const Color color : {Color::red, Color::green, Color::blue, Color::red}) {
        run(1);
        EXPECT_NEAR(text.color.r, color.r, 0.1f);
        EXPECT_NEAR(text.color.b, color.b, 0.1f);
    }
}

TEST_F(WidgetBehavioursTest, PlacesAreCorrectedForTheScreen)
{
    struct Case {
        int width, height;
        const char* components;
        Vec3 expected;
    };

    const char* tall = "iphoneXSprite: {position: [7, 8, 0]}";
    // For uiMover, 4:3 against 16:9 gives 0.75, so x goes from 100 to 75 and y stays. Inverted,
    // the factor is 1.333, and useVertical applies it to y as well: 133.33 and 53.33. The other
    // two components act at certain screen shapes and otherwise leave {100, 40}, as mapMaskRatio
    // does at 2560 by 1080.
    for (const Case& each : {Case{1024, 768, "uiMover: ", {75, 40, 0}},
                             {1024, 768, "uiMover: {useVertical: true, inverseRatio: true}", {133.33f, 53.33f, 0}},
                             {1920, 1080, tall, {100, 40, 0}},
                             {2436, 1125, tall, {7, 8, 0}},
                             {1920, 1080, "mapMaskRatio: ", {-2, 4.3f, 7.24f}},
                             {2436, 1125, "mapMaskRatio: ", {-13.81f, 2.04f, 7.24f}},
                             {2560, 1080, "mapMaskRatio: ", {100, 40, 0}}}) {
        // The size is set before the load, so the component meets it from its first frame.
        Screen::resize(each.width, each.height);
        const SceneObject& object = place(each.components);
        step();
        EXPECT_LT(distance(object.localPosition(), each.expected), 0.01f) << each.components << each.width;
    }

    const SceneObject& object = place(tall);
    // Here one widget lives through both sizes. 2000 by 1125 is 16:9 again, so it has to return
    // from 7 to its authored 100.
    for (const auto& [width, x] : {std::pair(2436, 7.f), {2000, 100.f}}) {
        Screen::resize(width, 1125);
        step();
        EXPECT_NEAR(object.localPosition().x, x, 0.01f);
    }
}

// A pinned badge in a column stays where the column first laid it out, whatever moves it or its neighbours, and it
// keeps its place on the panel when the window changes shape.
TEST_F(WidgetBehavioursTest, APinnedWidgetHoldsItsPlaceOnItsPanel)
{
    load(R"(objects:
      - name: page
        use: kit/canvas
        children:
          - name: column
            rect: {anchor: topRight, size: [200, 300], at: [-120, -170]}
            components: {ColumnLayout: {spacing: 4}}
            children:
              - {name: first, rect: {height: 40}}
              - {name: badge, rect: {height: 40}, components: {uiMaintain: }}
              - {name: twin, rect: {height: 40}})");
    step();
    SceneObject& badge = at("page/column/badge");
    SceneObject& twin = at("page/column/twin");
    const Vec3 start = badge.position();
    // Rows are 40 high with a spacing of 4, so the twin sits 44 below the badge; worldScale turns
    // that into world units.
    EXPECT_NEAR(twin.position().y, start.y - 44 * twin.worldScale().y, 0.01f) << "pinned where it was laid out";

    const Vec2 size = badge.get<Widget>()->size();
    badge.setLocalPosition(badge.localPosition() + Vec3{30, 0, 0});
    badge.get<Widget>()->setSize({10, 10});
    // A change of size shows for the frame in which it is made, as the layout comes after the put-back.
    step(2);
    EXPECT_LT(distance(badge.position(), start), 0.01f);
    EXPECT_EQ(badge.get<Widget>()->size(), size);
    // Without the first row the column closes up and the twin rises to the badge's old height,
    // while the badge itself must not follow.
    at("page/column/first").setActive(false);
    step(2);
    EXPECT_LT(distance(badge.position(), start), 0.01f);
    EXPECT_NEAR(twin.position().y, start.y, 0.01f) << "its neighbour moves up";
    at("page/column/first").setActive(true);
    step(2);

    Screen::resize(1024, 768);
    step(2);
    // The expected place is worked out from the twin, which the column has laid out for the new
    // size, one row of 44 above it. The push that follows shows that the badge now returns to this
    // place and no longer to start.
    const Vec3 onPanel = twin.position() + Vec3{0, 44 * twin.worldScale().y, 0};
    EXPECT_LT(distance(badge.position(), onPanel), 0.01f);
    badge.setLocalPosition(badge.localPosition() + Vec3{0, 30, 0});
    step();
    EXPECT_LT(distance(badge.position(), onPanel), 0.01f) << "pinned there";
}

TEST_F(WidgetBehavioursTest, APhonePlaceAboveTheScreenHidesItsWidget)
{
    // The mobile entry is the one applied, as the console entry would give a y of 9. The place is
    // set in both cases, but at 600 the widget is also switched off.
    for (const int y : {500, 600}) {
        const SceneObject& object =
            place("mobileMoveUI: {moveUI: {target: ., moveTypes: [{platform: mobile, localPosition: [1, " +
                  std::to_string(y) + "]}, {platform: console, localPosition: [9, 9]}]}}");
        EXPECT_EQ(object.localPosition().y, y);
        EXPECT_EQ(object.isActive(), y == 500);
    }
}

TEST_F(WidgetBehavioursTest, ADesktopHintHidesFromAController)
{
    const Text& text = *place("Text: , pcUI: {offForController: true}").get<Text>();
    // The order matters: the flag is static, and ending on false leaves it off for what runs next.
    for (const bool controller : {true, false}) {
        controllerTypeManager::usingController = controller;
        step();
        EXPECT_EQ(text.isEnabled(), !controller);
    }
}

TEST_F(WidgetBehavioursTest, AMovedButtonComesBackWhereItWasLeftUntilItIsReset)
{
    const auto placed = [this] {
        // Loading again stands for a new run of the game: the component is built afresh and only
        // the saved values carry over.
        SceneObject& object = place("buttonMover: {targetPref: shoot, forceLoad: true}");
        return std::pair(object.get<buttonMover>(), object.get<Widget>()->screenRect().center());
    };
    const auto stored = [](const std::string& prefix) {
        return Vec2{saveManager::GetFloat("shoot" + prefix + "X"), saveManager::GetFloat("shoot" + prefix + "Y")};
    };

    // The first run stores its place as both the chosen and the default one.
    const auto [mover, start] = placed();
    EXPECT_EQ(stored(""), start);
    EXPECT_EQ(stored("Orig"), start);

    const Vec2 dropped = start + Vec2{200, 50};
    mover->buttonDown();
    DeviceEvents::mouseMoved(dropped);
    // The drag needs a frame to follow the mouse before buttonUp, which stores the place. The
    // default under Orig stays as it was.
    step();
    mover->buttonUp();
    EXPECT_EQ(stored(""), dropped);
    EXPECT_EQ(stored("Orig"), start);

    const auto [again, shown] = placed();
    EXPECT_EQ(shown, dropped);
    again->resetToDefault();
    EXPECT_EQ(again->get<Widget>()->screenRect().center(), start);
    EXPECT_EQ(stored(""), start);
}

// A damaged chosen place counts as none: the control stays where it was authored, and that is stored again. A
// damaged default leaves the chosen place as it was stored.
TEST_F(WidgetBehavioursTest, AMovedButtonWithADamagedPlaceStaysOnTheScreen)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto placed = [this](Vec2 chosen, float origX) {
        saveManager::SetFloat("shootX", chosen.x);
        saveManager::SetFloat("shootY", chosen.y);
        saveManager::SetFloat("shootOrigX", origX);
        saveManager::SetFloat("shootOrigY", 300);
        return place("buttonMover: {targetPref: shoot, forceLoad: true}").get<Widget>()->screenRect().center();
    };
    // With no component at all, this is the centre that a rejected place has to fall back to.
    const Vec2 authored = place("").get<Widget>()->screenRect().center();

    // One damaged coordinate is enough to reject the pair, even when the other is a usable 300 or
    // 400. The default is then rewritten too, as shootOrigY changes from 300 to the authored
    // value.
    for (const Vec2 chosen : {Vec2{nan, 300}, Vec2{inf, 300}, Vec2{400, -inf}}) {
        EXPECT_EQ(placed(chosen, 0), authored) << chosen.x << " " << chosen.y;
        EXPECT_EQ(saveManager::GetFloat("shootX"), authored.x);
        EXPECT_EQ(saveManager::GetFloat("shootOrigY"), authored.y);
    }
    EXPECT_EQ(placed({400, 300}, nan), (Vec2{400, 300}));
}

TEST_F(WidgetBehavioursTest, TheSuitScreenBrightensWhatIsOwnedWheneverItIsShown)
{
    saveManager::SetInt("heatResistance", 1);
    load("objects: [{name: page, use: kit/canvas, children: [{use: hud/suitScreen}]}]");
    suitManager& suit = *at("page/suitScreen").get<suitManager>();
    suit.updateButton(1);
    run(1);
    // An upgrade that is not owned shows at an alpha of 0.25, an owned one at 1. The button of the
    // chosen category grows to 1.1 while another rests at 0.8.
    EXPECT_EQ(suit.upgradeText[0]->color.a, 0.25f);
    EXPECT_EQ(suit.upgradeText[2]->color.a, 1);
    EXPECT_NEAR(suit.shieldButton->object().localScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(suit.targetingButton->object().localScale().x, 0.8f, 0.01f);
    EXPECT_TRUE(suit.categories[1].model->isActive() && !suit.categories[0].model->isActive());

    suit.updateButton(2);
    EXPECT_EQ(suit.upgradeText[3]->text, "");
    suit.object().setActive(false);
    // Saved while the screen is hidden and with no updateButton call afterwards, so the
    // brightening has to come from showing the screen.
    saveManager::SetInt("runSpeed", 1);
    suit.object().setActive(true);
    EXPECT_EQ(suit.upgradeText[0]->color.a, 1);
}

} // namespace
