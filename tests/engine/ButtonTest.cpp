/*
 * Feeds raw mouse, touch and key events to small menus and checks which buttons click, which one
 * is selected and what the pointer is on. open() loads a scene and listens to its buttons, so that
 * clicks holds their names in the order pressed. drag(), click() and tap() queue events and then
 * step, because events are dealt with during a frame. Clicks are not cleared by a further open(),
 * so one check at the end can cover several rounds.
 */
#include "support/EngineTest.h"

#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Inspect.h"

using testing::ElementsAre;

namespace {

// Three buttons in a row with a fourth below the middle one, and a dialog that can open over them.
constexpr const char* menu = R"(objects:
  - name: menu
    components: {Canvas: {}, CanvasGroup: {}}
    children:
      - {name: left, rect: {at: [-200, 0]}, components: &button {Image: {}, Button: {}}}
      - name: middle
        rect: {}
        components: *button
        children: [{name: label, components: {Text: {text: Start, blocksPointer: true}}}]
      - {name: right, rect: {at: [200, 0]}, components: *button}
      - {name: below, rect: {at: [30, -150]}, components: *button}
  - name: dialog
    active: false
    components: {Canvas: {order: 1}, Image: {color: clear, blocksPointer: true}}
    children: [{name: yes, rect: {at: [0, 250]}, components: *button}])";

class ButtonTest : public EngineTest {
protected:
    void open(const char* scene = menu)
    {
        load(scene);
        // Searches inactive objects as well, so the button in the closed dialog is listened to
        // before it opens.
        for (const Ref<Button>& button : Scenes::findAll<Button>(Search::all))
            button->clicked.add([this, button] { clicks.push_back(button->object().name()); });
    }

    static Vec2 middleOf(std::string_view path) { return at(path).get<Widget>()->screenRect().center(); }
    static std::string selected() { return Focus::selected() ? Focus::selected()->name() : "none"; }

    // Press and release fall in separate frames, and the pointer jumps between them. With equal
    // points it is a plain click.
    void drag(Vec2 from, Vec2 to)
    {
        DeviceEvents::mouseMoved(from, {1, 0});
        DeviceEvents::mouseButton(MouseButton::left, true);
        step();
        DeviceEvents::mouseMoved(to, to - from);
        DeviceEvents::mouseButton(MouseButton::left, false);
        step();
    }

    void click(Vec2 point) { drag(point, point); }

    void tap(Key key)
    {
        // Both events arrive before the same frame, so a key let go at once must still count.
        DeviceEvents::key(key, true);
        DeviceEvents::key(key, false);
        step(2);
    }

    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, ClickBubblesToTheButtonAndMustEndOnIt)
{
    open();
    // The label blocks the pointer, so the press lands on the text and has to pass up to the
    // button.
    click(middleOf("menu/middle"));
    EXPECT_TRUE(Pointer::isOnWidget());
    EXPECT_EQ(selected(), "middle");
    step();
    // The mouse still rests on the button, so merely hovering does not count as being on a widget.
    EXPECT_FALSE(Pointer::isOnWidget());

    drag(middleOf("menu/left"), middleOf("menu/right"));
    // This one starts on empty screen and the one before on another button; releasing over a
    // button is not enough.
    drag({5, 5}, middleOf("menu/right"));
    EXPECT_FALSE(Pointer::isOnWidget());
    EXPECT_THAT(clicks, ElementsAre("middle"));
}

TEST_F(ButtonTest, EverySwitchStopsClickAndSubmit)
{
    // The last entry leaves the button itself alone and covers it with the dialog, whose clear
    // image blocks the pointer.
    const std::function<void()> switches[] = {[] { at("menu/middle").get<Button>()->interactable = false; },
                                              [] { at("menu/middle").get<Button>()->setEnabled(false); },
                                              [] { at("menu").get<CanvasGroup>()->interactable = false; },
                                              [] { at("menu").get<Canvas>()->setEnabled(false); },
                                              [] { at("menu").setActive(false); },
                                              [] { at("dialog").setActive(true); }};
    for (const auto& turnOff : switches) {
        // Loading afresh undoes the switch of the round before.
        open();
        // Found although the label reads Start, so letter case does not matter.
        EXPECT_EQ(Inspect::buttonPoint("START"), Screen::center());
        // Selected beforehand, so that Enter would press it if the switch failed to stop that.
        Focus::select(at("menu/middle"));
        turnOff();
        click(Screen::center());
        tap(Key::enter);
        EXPECT_FALSE(Inspect::buttonPoint("menu/middle"));
    }

    open();
    Screen::setMouseCaptured(true);
    click(Screen::center());
    // Also proves the six rounds above, since their clicks would still be in the list.
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(ButtonTest, FingersPressButtonsAtOnce)
{
    open();
    DeviceEvents::touchBegan(1, middleOf("menu/left"));
    DeviceEvents::touchBegan(2, middleOf("menu/right"));
    step();
    // The second finger lifts first, so the clicks must come in the order of release and not of
    // touch.
    DeviceEvents::touchEnded(2);
    step(2);
    EXPECT_EQ(at("menu/left").get<Button>()->state(), Button::State::pressed);
    EXPECT_EQ(at("menu/right").get<Button>()->state(), Button::State::normal);

    DeviceEvents::touchBegan(3, {5, 5});
    step();
    EXPECT_FALSE(Pointer::isOnWidget()) << "the other thumb may tap the world";
    DeviceEvents::touchEnded(1);
    step(2);
    EXPECT_THAT(clicks, ElementsAre("right", "left"));
}

TEST_F(ButtonTest, NavigationIsSpatialRepeatsAndWorksWhilePaused)
{
    open();
    Time::setScale(0);
    tap(Key::right);
    // An arrow key moves a selection but does not make one.
    EXPECT_EQ(selected(), "none");

    Focus::select(at("menu/left"));
    // Left of the first button there is nothing, so the selection stays. Below stands 30 to the
    // side of the middle one and is still reached from it.
    const std::pair<Key, const char*> steps[] = {
        {Key::left, "left"}, {Key::right, "middle"}, {Key::down, "below"}, {Key::up, "middle"}, {Key::right, "right"}};
    for (const auto& [key, expected] : steps) {
        tap(key);
        EXPECT_EQ(selected(), expected);
    }

    // The first move comes with the press and the repeat between 0.3 s and 0.6 s. The row ends at
    // left, so further repeats change nothing.
    DeviceEvents::key(Key::left, true);
    run(0.3);
    EXPECT_EQ(selected(), "middle");
    run(0.3);
    EXPECT_EQ(selected(), "left");
    EXPECT_GT(at("menu/left").get<Image>()->tint.r, 1.2f);
    tap(Key::enter);
    EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(ButtonTest, NavigationKeepsOffCoveredButtons)
{
    open();
    Focus::select(at("menu/left"));
    at("dialog").setActive(true);
    // The first key must pass over the covered button in the middle and reach the dialog's; the
    // second finds nothing open to go to and stays.
    for (const Key key : {Key::right, Key::down}) {
        tap(key);
        EXPECT_EQ(selected(), "yes");
    }
}

TEST_F(ButtonTest, WorldCanvasIsPressedThroughItsCamera)
{
    // At a scale of 0.01 the 400 by 200 canvas is 4 by 2 units, and it stands turned, so a screen
    // point must go through the camera to find the button.
    open(R"(objects:
      - {name: eye, tag: MainCamera, components: {Camera: {}}}
      - name: board
        at: [2, 0, 6]
        turn: 40
        scale: 0.01
        rect: {size: [400, 200]}
        components: {Canvas: {space: world}}
        children: [{name: go, rect: {anchor: right, size: 60}, components: {Text: {text: Go}, Button: {}}}])");
    step();
    EXPECT_EQ(at("board").position(), (Vec3{2, 0, 6}));
    EXPECT_THAT(Inspect::visibleTexts(), ElementsAre("Go"));
    const Vec2 point = Inspect::buttonPoint("Go").value();
    // The button fills only 60 of the 400 at the right end, so the middle of the board is empty.
    click(middleOf("board"));
    click(point);
    // With the camera facing away, the same screen point must no longer reach the button.
    at("eye").setEulerAngles({0, 180, 0});
    click(point);
    EXPECT_THAT(clicks, ElementsAre("go"));
}

} // namespace
