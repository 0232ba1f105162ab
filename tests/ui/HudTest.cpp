#include "economy/markers/toolTip.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Inspect.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Text.h"
#include "support/SignedInTest.h"
#include "ui/hud/fadingNotification.h"
#include "ui/hud/notificationManager.h"
#include "ui/hud/toolTipManager.h"
#include "ui/hud/uiManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using HudTest = SignedInTest;

TEST_F(HudTest, TheHealthBarFlashesAndSettlesOnRealTime)
{
    load("objects: [{use: hud/PlayerUICanvas}]");
    Image& bar = *uiManager::manager->healthBar;
    run(0.6);
    const Color authored = bar.color;
    Time::setScale(0);
    for (const auto& [health, width] : {std::pair(5.f, 0.5f), {12.5f, 1.25f}, {-2.f, 0.f}}) {
        uiManager::manager->updateHealth(health);
        step();
        EXPECT_GT(bar.color.r, 0.95f);
        run(0.52);
        EXPECT_NEAR(bar.object().localScale().x, width, 1e-4f);
        EXPECT_EQ(bar.color, authored);
    }
}

TEST_F(HudTest, TheManagerEnabledLastIsInChargeAndClosesItsInventoryWhenHidden)
{
    load(R"(objects:
      - {name: hud, use: kit/canvas, components: {uiManager: {inventory: /inventory}}}
      - {name: other, active: false, components: {uiManager: }}
      - {name: inventory})");
    EXPECT_FALSE(at("inventory").isActive());
    uiManager::manager->checkInventoryState();
    EXPECT_TRUE(at("inventory").isActive());

    at("hud").setActive(false);
    EXPECT_FALSE(at("inventory").isActive());
    at("other").setActive(true);
    step();
    EXPECT_EQ(uiManager::manager, at("other").get<uiManager>());
    at("hud").setActive(true);
    EXPECT_EQ(uiManager::manager, at("hud").get<uiManager>());

    Time::setScale(0);
    uiManager::manager->checkInventoryState();
    EXPECT_FALSE(at("inventory").isActive());
}

TEST_F(HudTest, TheBarShowsTextsInTurnAndDropsARepeat)
{
    load("objects: [{use: hud/notificationBar}]");
    const auto bar = notificationManager::notify();
    for (const char* text : {"one", "one", "two", "three"})
        bar->showNotification(text, 1, nullptr, true);
    for (const char* text : {"one", "two", "three"}) {
        run(1.4);
        EXPECT_EQ(bar->notification->text, text);
        run(0.12);
    }
    run(3);
    EXPECT_THAT(Inspect::visibleTexts(), IsEmpty());

    bar->showNotification("held", 1, nullptr, false);
    run(0.5);
    Time::setScale(0);
    run(3);
    EXPECT_THAT(Inspect::visibleTexts(), ElementsAre("held"));
}

TEST_F(HudTest, TheBarFollowsTheScreensShape)
{
    struct Case {
        int width, height;
        float shown;
    };

    load("objects: [{use: hud/notificationBar}]");
    SceneObject& bar = at("notificationBar/lane/bar");
    for (const Case& shape : {Case{1280, 720, 200}, {1024, 768, 333.3f}, {2560, 1080, 200}, {1280, 1024, 358.2f}}) {
        for (const bool top : {true, false}) {
            notificationManager::notify()->showNotification("Saved checkpoint.", 2, nullptr, top);
            Screen::resize(shape.width, shape.height);
            run(1.9);
            EXPECT_NEAR(bar.localPosition().y, top ? shape.shown : -shape.shown, 0.1f) << shape.width;
            EXPECT_NEAR(bar.get<Widget>()->screenRect().center().x, shape.width / 2.f, 1);
            run(2);
            EXPECT_THAT(Inspect::visibleTexts(), IsEmpty()) << shape.width;
        }
    }
}

// A box marked to be kept clear stands where the bar would rest, at the top or at the foot: the bar rests beside it
// instead, and goes back to its own place once the box has gone. A text that ends while the box stands there takes
// the bar out past the edge, not to rest behind the box, where it would show through.
TEST_F(HudTest, TheBarStandsClearOfWhatItMustNotCover)
{
    load(R"(objects:
      - use: hud/notificationBar
      - {name: talk, use: kit/canvas, children: [{name: box, rect: {size: [700, 120]}, components: {clearOfNotifications: }}]})");
    Widget& box = *at("talk/box").get<Widget>();
    const Widget& plate = *at("notificationBar/lane/bar/plate").get<Widget>();
    for (const bool top : {true, false}) {
        box.setAnchors({0.5f, top ? 1.f : 0.f}, {0.5f, top ? 1.f : 0.f});
        box.setAnchoredPosition({0, top ? -70.f : 70.f});
        notificationManager::notify()->showNotification("Saved checkpoint.", 3, nullptr, top);
        run(1.5);
        const Rect seen = plate.screenRect();
        const Rect kept = box.screenRect();
        EXPECT_TRUE(top ? seen.max.y < kept.min.y : seen.min.y > kept.max.y) << top;
        at("talk/box").setActive(false);
        run(1);
        EXPECT_NEAR(at("notificationBar/lane").get<Widget>()->anchoredPosition().y, 0, 0.5f) << top;
        at("talk/box").setActive(true);
        // Its own slide out has a few pixels left to go a second after the text has ended.
        run(1.5);
        const Rect gone = plate.screenRect();
        EXPECT_TRUE(top ? gone.min.y > Screen::size().y - 4 : gone.max.y < 4) << top << " " << gone.min.y;
        run(2);
    }
}

// The bar comes out from behind the box and goes back behind it: in no frame is any of it seen where the box is, nor
// is any of it hidden that is out of the box, and while it rests all of it is seen.
TEST_F(HudTest, NoFrameShowsTheBarThroughTheBox)
{
    load(R"(objects:
      - use: hud/notificationBar
      - {name: talk, use: kit/canvas, children: [{name: box, rect: {size: [700, 120]}, components: {clearOfNotifications: }}]})");
    Widget& box = *at("talk/box").get<Widget>();
    const SceneObject& plate = at("notificationBar/lane/bar/plate");
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}}) {
        Screen::resize(width, height);
        for (const bool top : {true, false}) {
            box.setAnchors({0.5f, top ? 1.f : 0.f}, {0.5f, top ? 1.f : 0.f});
            box.setAnchoredPosition({0, top ? -70.f : 70.f});
            notificationManager::notify()->showNotification("Saved checkpoint.", 1.5f, nullptr, top);
            for (int frame = 0; frame < 240; ++frame) {
                step();
                const std::optional<Rect> seen = Inspect::seenRect(plate);
                EXPECT_FALSE(seen && overlap(*seen, box.screenRect())) << width << " " << top << " " << frame;
                // Nor does the lane cut away any of it that is out of the box and on the screen.
                Rect out = plate.get<Widget>()->screenRect();
                out.min.y = std::max({out.min.y, top ? 0.f : box.screenRect().max.y, 0.f});
                out.max.y = std::min({out.max.y, top ? box.screenRect().min.y : Screen::size().y, Screen::size().y});
                const float got = seen ? std::min(seen->max.y, Screen::size().y) - std::max(seen->min.y, 0.f) : 0;
                EXPECT_NEAR(std::max(got, 0.f), std::max(out.size().y, 0.f), 1.5f)
                    << width << " " << top << " " << frame;
                if (frame == 60) {
                    EXPECT_EQ(seen.has_value() ? seen->size() : Vec2{}, plate.get<Widget>()->screenRect().size())
                        << top;
                }
            }
        }
    }
}

TEST_F(HudTest, TheBannerFadesInHoldsAndFadesOutUnlessAPauseCutsIt)
{
    load("objects: [{use: hud/banner}]");
    const auto banner = fadingNotification::notify;
    banner->showNotification("Mission Complete", "Well done", 2, 1, nullptr);
    for (const float alpha : {0.5f, 1.f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.f}) {
        run(0.5);
        EXPECT_NEAR(banner->bottomText->color.a, alpha, 0.07f);
    }

    run(0.5);
    banner->showNotification("Mission Complete", "Well done", 2, 1, nullptr);
    run(0.5);
    EXPECT_GT(banner->line->size().x, 250);
    Time::setScale(0);
    step();
    Time::setScale(1);
    run(1);
    EXPECT_THAT(Inspect::visibleTexts(), IsEmpty());
}

class ToolTipTest : public SignedInTest {
protected:
    ToolTipTest()
    {
        // A static, which a test before may have left set.
        toolTipManager::forceOff = false;
        load(R"(objects:
          - {name: hud, use: kit/canvas, components: {Text: }}
          - {name: eye, components: {toolTipManager: {tipText: /hud, consoleButtonSprite: /glyph}}}
          # A glyph in the world has no image to fade.
          - {name: glyph, components: {ConsoleButtonSprite: }}
          - {name: door, at: [0, 0, 10.5], components: {BoxCollider: {size: 1}, toolTip: {tip: Open}}}
          - {name: plant, at: [5, 0, 0], components: {BoxCollider: {size: 1}, toolTip: }}
          - name: lever
            at: [-5, 0, 0]
            components:
              BoxCollider: {size: 1}
              toolTip: {tip: Open the cage}
              puzzleTrigger: {useOnEnter: false, oneTimeUse: true, triggerByTap: true}
          - {name: lamp, at: [-5, 0, 5], components: {BoxCollider: {size: 1}, toolTip: {tip: Switch}, puzzleTrigger: {useOnEnter: false, triggerByTap: true}}}
          # As a trinket box: once open, its tip says so.
          - name: box
            at: [-5, 0, -5]
            components:
              BoxCollider: {size: 1}
              toolTip: {tip: Open}
              puzzleTrigger: {useOnEnter: false, oneTimeUse: true, triggerByTap: true}
            children: [{name: opened, active: false, components: {changeTooltipOnEnable: {toolTip: /box, newTip: Empty}}}])");
    }

    std::string tip()
    {
        step();
        return at("hud").get<Text>()->text;
    }
};

TEST_F(ToolTipTest, ATipSeenFromAfarShowsOnComingNearAndThenFadesForGood)
{
    run(4);
    EXPECT_EQ(tip(), "");
    at("eye").setPosition({0, 0, 0.1f});
    EXPECT_EQ(tip(), "Open");
    EXPECT_TRUE(toolTipManager::showingButton);
    run(2);
    EXPECT_NEAR(at("hud").get<Text>()->color.a, 0.5f, 0.05f);
    run(3);
    EXPECT_EQ(tip(), "");
    EXPECT_FALSE(toolTipManager::showingButton);

    at("eye").lookAt({5, 0, 0});
    EXPECT_EQ(tip(), "Scannable");
    at("eye").lookAt({0, 0, 10});
    EXPECT_EQ(tip(), "Open");
}

// Looking away at nothing clears the tip but keeps its object: looking back does not show it again. Another object
// in between does.
TEST_F(ToolTipTest, ALookAtNothingDoesNotBringTheSameTipBack)
{
    at("eye").setPosition({0, 0, 0.4f});
    EXPECT_EQ(tip(), "Open");
    at("eye").lookAt({0, 0, -10});
    EXPECT_EQ(tip(), "");
    at("eye").lookAt({0, 0, 10});
    EXPECT_EQ(tip(), "");
    at("eye").lookAt({5, 0, 0});
    EXPECT_EQ(tip(), "Scannable");
    at("eye").lookAt({0, 0, 10});
    EXPECT_EQ(tip(), "Open");
}

TEST_F(ToolTipTest, DisabledAndSuppressedTipsStayAway)
{
    at("door").get<toolTip>()->isDisabled = true;
    at("eye").setPosition({0, 0, 0.4f});
    EXPECT_EQ(tip(), "");
    at("eye").lookAt({5, 0, 0});
    EXPECT_EQ(tip(), "Scannable");
    toolTipManager::forceOff = true;
    EXPECT_EQ(tip(), "");
}

// A one-time switch, once used, offers its action no more: at once while looked at, and each time it is looked at
// again.
TEST_F(ToolTipTest, AUsedUpSwitchAsksForNothingMore)
{
    at("eye").lookAt({-5, 0, 0});
    EXPECT_EQ(tip(), "Open the cage");
    for (const char* name : {"lever", "lamp"})
        at(name).send("callEvent");
    run(0.1);
    EXPECT_EQ(tip(), "");
    at("eye").lookAt({5, 0, 0});
    EXPECT_EQ(tip(), "Scannable");
    at("eye").lookAt({-5, 0, 0});
    EXPECT_EQ(tip(), "");
    // One that can be used again still asks.
    at("eye").lookAt({-5, 0, 5});
    EXPECT_EQ(tip(), "Switch");
}

// Words put in for what a one-time switch has become are no offer of its action: they still show once it is used.
TEST_F(ToolTipTest, AUsedUpSwitchStillSaysWhatItHasBecome)
{
    at("eye").lookAt({-5, 0, -5});
    EXPECT_EQ(tip(), "Open");
    at("box").send("callEvent");
    at("box/opened").setActive(true);
    run(0.1);
    at("eye").lookAt({5, 0, 0});
    EXPECT_EQ(tip(), "Scannable");
    at("eye").lookAt({-5, 0, -5});
    EXPECT_EQ(tip(), "Empty");
}

// The volumes on a creature's joints that take its shots stand out of its capsule: looking at them is looking at it.
TEST_F(ToolTipTest, ACreatureShowsItsTipWhereverItIsLookedAt)
{
    at("eye").setPosition({0, 0, -20});
    for (const auto& [use, part] : {std::pair{"creatures/grazer", "yChild/model/pose/body/neck/head"},
                                    std::pair{"creatures/skyRay", "yChild/model/pose/tail"}}) {
        SceneObject& it = instantiate(*Template::named(use), {0, 0, -14});
        step();
        at("eye").lookAt(it.find(part)->get<Collider>()->bounds().center());
        EXPECT_EQ(tip(), "Scannable") << use;
        it.destroy();
        at("eye").lookAt({0, -1, -20});
        EXPECT_EQ(tip(), "") << use;
    }
}

} // namespace
