/*
 * Pins down the order in which objects and components are created, enabled, updated, moved and
 * destroyed. Probe components write their callbacks into a shared trace, and takeTrace hands over
 * what has gathered since the last look. A test can hang a reaction on one of these notes, such as
 * "a create", and so change the scene in the middle of a callback. Faults raised on the way are
 * collected and compared through takeFaults.
 */
#include "Probe.h"

#include "engine/content/Content.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifecycleTest = EngineTest;

class Ticker : public Probe {
    void physicsUpdate() override { note("physics " + toText(Time::delta())); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
};

TEST_F(LifecycleTest, CallbacksComeInFrameOrder)
{
    make<Ticker>("a");
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a create", "a enable"));
    // A frame of 0.045 holds two physics steps of 0.02 and leaves 0.005 over. The start comes
    // before the first of them.
    step(1, 0.045);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a start", "a physics 0.02", "a physics 0.02", "a update", "a late"));

    // Stopped time halts physics, but update and late update go on, so a paused game can still
    // react.
    Time::setScale(0);
    step(1, 0.1);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a update", "a late"));

    at("a").setActive(false);
    step();
    at("a").setActive(true);
    step();
    // Enabling again brings no second start, and the frame spent inactive leaves no update in the
    // trace.
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndOrdered)
{
    make<Probe>("old");
    make<Probe>("kept").object().keepAcrossLoads();
    step();
    Probe::trace.clear();
    // Object b can be found while a is being created, so the scene's objects exist before the
    // first create callback runs.
    Probe::reactions["a create"] = [](Probe&) { EXPECT_TRUE(Scenes::find("b")); };
    Scenes::loaded().add(this, [](const std::string& name, LoadMode) { Probe::trace.push_back("loaded " + name); });

    load(R"(objects:
      - {name: a, components: {Probe: }, children: [{name: off, active: false, components: {Probe: }}]}
      - {name: b, components: {Probe: {enabled: false}}})");

    // The disabled probe on b is created but neither enabled nor started, and the one on the
    // inactive child isn't even created. "kept" adds nothing to the trace, as the load passes it
    // by.
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("old disable", "old destroy", "a create", "a enable", "b create",
                                                "loaded test", "a start"));
    EXPECT_TRUE(Scenes::find("kept"));
    EXPECT_FALSE(Scenes::find("off"));
    Scenes::loaded().remove(this);
}

TEST_F(LifecycleTest, BeingKeptBelongsToTheRoot)
{
    SceneObject& carrier = SceneObject::create("carrier");
    carrier.keepAcrossLoads();
    const Ref<SceneObject> freed = SceneObject::create("freed");
    // Leaving a kept parent doesn't take the protection away, so freed outlives the load. The
    // rider loses its own by moving under a root that isn't kept.
    freed->setParent(carrier);
    freed->setParent(nullptr);
    const Ref<SceneObject> rider = SceneObject::create("rider");
    rider->keepAcrossLoads();
    rider->setParent(SceneObject::create("platform"));

    load("objects: []");
    EXPECT_TRUE(freed);
    EXPECT_FALSE(rider);
}

TEST_F(LifecycleTest, BrokenOrUnknownSceneLeavesTheOldOne)
{
    load("objects: [{name: a}]");
    // The misspelt field makes the file unreadable as a scene. The fault names the file and line,
    // and the old scene must not have been torn down by then.
    Content::addFile("scenes/broken.yaml", "objects: [{nme: b}]");
    loadScene("broken");
    loadScene("../project");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("scenes/broken.yaml:1"), HasSubstr("unknown scene")));
    EXPECT_TRUE(Scenes::find("a"));
    EXPECT_EQ(Scenes::current(), "test");
}

TEST_F(LifecycleTest, DeactivatingFromInsideCreationStopsTheRest)
{
    // Switched off during its own creation, the object gets no enable and its child isn't created.
    // Both are made up for once it is active again, and a isn't created twice.
    Probe::reactions["a create"] = [](Probe& self) { self.object().setActive(false); };
    load("objects: [{name: a, components: {Probe: }, children: [{name: child, components: {Probe: }}]}]");
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a create"));
    at("a").setActive(true);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a enable", "child create", "child enable"));
}

TEST_F(LifecycleTest, HandlesDieAtTheEndOfTheFrameAndStayDead)
{
    const Ref<Probe> probe = make<Probe>("a");
    const Ref<SceneObject> object = probe->object();
    const Ref<Probe> second = object->add<Probe>();
    second->destroyComponent();
    step();
    EXPECT_FALSE(second);

    // During the disable callback the component still counts as enabled. It's the object that is
    // no longer active.
    Probe::reactions["a disable"] = [](Probe& self) { EXPECT_TRUE(self.isEnabled() && !self.object().isActive()); };
    // Destroying twice in one frame is allowed, and the handle stays alive until that frame ends.
    object->destroy();
    object->destroy();
    EXPECT_TRUE(probe);
    step();
    // A new object may take over the freed places. The old handles must not come back to life and
    // point at it.
    make<Probe>("reuses the slots");
    EXPECT_FALSE(probe);
    EXPECT_EQ(object, nullptr);
    EXPECT_THROW(probe->object(), std::runtime_error);
}

// An event that is never raised, such as one for an upgrade not yet bought, is heard by an icon on every planet.
TEST_F(LifecycleTest, ListenersOfDestroyedOwnersDoNotPileUpInAQuietEvent)
{
    Event<> quiet;
    int heard = 0;
    quiet.add(&make<Probe>("lasting"), [&heard] { ++heard; });
    // Each listener held keeps a share of it.
    const auto share = std::make_shared<int>(0);
    for (int round = 0; round < 1000; ++round) {
        Probe& passing = make<Probe>("passing");
        quiet.add(&passing, [&heard, share] { heard += *share + 1000; });
        passing.object().destroy();
        step();
    }
    // One share is the local variable's own, so at most two dead listeners may linger. Without any
    // clearing there would be 1001.
    EXPECT_LE(share.use_count(), 3);

    quiet.add(&make<Probe>("last"), [&heard] { heard += 10; });
    quiet();
    // 1 from "lasting" and 10 from "last". A single listener of a destroyed owner would have added
    // 1000.
    EXPECT_EQ(heard, 11);
}

TEST_F(LifecycleTest, ObjectsMovedDuringADestructionAreWhollyAliveOrWhollyGone)
{
    load(R"(objects: [{name: dock}, {name: late, components: {Probe: }},
      {name: raft, components: {Probe: }, children: [{name: rider, components: {Probe: }},
                                                     {name: clinger, components: {Probe: }}]}])");
    // Runs after the whole raft has been disabled. The rider leaves in time, so it lives on and is
    // enabled again, while "late" joins a dying parent and goes down with it.
    Probe::reactions["raft destroy"] = [](Probe& self) {
        self.object().find("rider")->setParent(nullptr);
        at("late").setParent(self.object());
    };
    // Too late to escape: the clinger's own destruction has begun, so it must not turn up under
    // the dock.
    Probe::reactions["clinger destroy"] = [](Probe& self) { self.object().setParent(at("dock")); };
    Probe::trace.clear();
    at("raft").destroy();
    step();

    EXPECT_THAT(Probe::takeTrace(), ElementsAre("raft disable", "rider disable", "clinger disable", "raft destroy",
                                                "rider enable", "late disable", "clinger destroy", "late destroy"));
    EXPECT_TRUE(at("rider").get<Probe>()->isActiveAndEnabled());
    EXPECT_EQ(at("dock").childCount(), 0);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsObjectAndTheFrameGoesOn)
{
    make<Ticker>("a");
    make<Ticker>("b");
    // The target isn't set in this test, so using it throws. The fault must name the object and
    // the component's type, and b must still get its update in the same frame.
    Probe::reactions["a update"] = [](Probe& self) { self.target->destroy(); };
    step();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("[a (Ticker)]")));
    EXPECT_THAT(Probe::trace, testing::Contains("b update"));
}

TEST_F(LifecycleTest, MessagesMatchNameAndArgumentOnActiveObjects)
{
    load(R"(objects: [{name: a, components: {Probe: {enabled: false}}, children: [
        {name: on, components: {Probe: }}, {name: off, active: false, components: {Probe: }}]}])");
    Probe::trace.clear();
    // A broadcast reaches the object and its active children, even a component that is disabled,
    // but passes over the inactive child.
    EXPECT_TRUE(at("a").broadcast("hit", 2));
    // poke is noted without a value: an argument that the receiver doesn't take is dropped. A text
    // where hit wants a number means no delivery, and send returns false.
    EXPECT_TRUE(at("a").send("poke", 1.5f));
    EXPECT_FALSE(at("a").send("hit", "text"));
    EXPECT_FALSE(at("a/off").send("poke"));
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a hit 2", "on hit 2", "a poke"));

    // The message sends itself again without end. It must be broken off with a fault before the
    // stack runs out.
    Probe::reactions["a poke"] = [](Probe& self) { self.object().send("poke"); };
    at("a").send("poke");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("endless loop")));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndTheOrder)
{
    load(R"(objects:
      - {name: a, at: [5, 0, 0], turn: [10, 90, 0], scale: 2, children: [{name: first}, {name: second}]}
      - {name: b, at: [1, 2, 3], turn: 30, scale: 3})");
    SceneObject& b = at("b");
    b.setParent(at("a"));
    EXPECT_LT(distance(b.position(), {1, 2, 3}), 1e-4);
    EXPECT_LT(angleBetween(b.rotation(), Quat::euler(0, 30, 0)), 0.01);
    // A world scale of 3 under a parent of scale 2 needs a local scale of 1.5.
    EXPECT_NEAR(b.localScale().x, 1.5, 1e-4);

    // Setting the parent it already has must not move the child to the end of the list.
    at("a/first").setParent(at("a"));
    EXPECT_EQ(at("a").child(0).name(), "first");
    // b is a child of a by now, so this would close a circle.
    EXPECT_THROW(at("a").setParent(b), std::invalid_argument);

    // With a parent scale of 0 no local position can give the wanted world position, and dividing
    // by it would give infinities or NaN. Finite values are all that is asked here.
    at("a").setLocalScale({});
    b.setPosition({4, 4, 4});
    b.setParent(nullptr);
    EXPECT_TRUE(b.position().isFinite() && b.localScale().isFinite());
}

} // namespace
