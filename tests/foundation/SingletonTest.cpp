/*
 * Checks which component a singleton class hands out, and when it finds, makes or refuses one,
 * then two helpers that pass engine moments on. Small probe components ask for an instance while
 * they are created or destroyed and leave the answer in a static flag. The relay and
 * SendMessageHelper tests gather what was heard or count pings instead.
 */
#include "foundation/events/StaticComponentEvents.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct SceneManagerProbe : ComponentSingleton<SceneManagerProbe> {};
// The base names SceneManagerProbe on purpose: an ImpostorProbe competes for that instance without
// being of its type, which brings out the mismatch message.
struct ImpostorProbe : ComponentSingleton<SceneManagerProbe> {};
struct LastingManagerProbe : ComponentSingletonPersistent<LastingManagerProbe> {};

// Look for the managers at the most awkward moments. Apart, because the scene is searched for a manager only once in
// a run, so that only the test of that search may ask for the scene's manager first.
struct EarlyBirdProbe : Component {
    // Starts as the failing answer, as the flag in LastOutProbe does, so a callback that never ran
    // cannot pass for success.
    static inline bool foundWhenCreated = false;

    void onCreate() override { foundWhenCreated = bool(SceneManagerProbe::Instance()); }
};

struct LastOutProbe : Component {
    static inline bool foundWhenDestroyed = true;

    void onDestroy() override { foundWhenDestroyed = bool(LastingManagerProbe::Instance()); }
};

struct PingProbe : Component {
    int pings = 0;

    void ping() { ++pings; }
    static void describe(Type<PingProbe>& type) { type.message("ping", &PingProbe::ping); }
};

// Built at namespace scope, before the tests run, since the scene texts refer to these probes by
// name. A new probe that a scene names belongs in this list.
const Registered<SceneManagerProbe, ImpostorProbe, EarlyBirdProbe, LastOutProbe, PingProbe> registered;

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstOfASceneIsTheInstanceUntilItsSceneEnds)
{
    load(R"(objects:
      - {name: early, components: {EarlyBirdProbe: {}}}
      - {name: first, components: {SceneManagerProbe: {}}}
      - {name: second, components: {SceneManagerProbe: {}, ImpostorProbe: {}}})");
    EXPECT_TRUE(EarlyBirdProbe::foundWhenCreated);
    EXPECT_EQ(SceneManagerProbe::Instance()->object().name(), "first");
    EXPECT_EQ(logged("already exists"), 1);
    EXPECT_EQ(logged("create another one on Object [second]."), 1);
    EXPECT_EQ(logged("for type [ImpostorProbe], but the instance is for type [SceneManagerProbe]."), 1);

    // The scene is searched only once in a run, unless asked for.
    at("first").destroy();
    step();
    // The one search was spent when EarlyBirdProbe asked, so the second manager stays unnoticed
    // until SlowAccessInstance looks again.
    EXPECT_FALSE(SceneManagerProbe::Instance());
    EXPECT_EQ(SceneManagerProbe::SlowAccessInstance()->object().name(), "second");

    load("objects: [{name: next, components: {SceneManagerProbe: {}}}]");
    EXPECT_EQ(SceneManagerProbe::Instance()->object().name(), "next");
}

TEST_F(SingletonTest, APersistentOneIsMadeOnFirstUseAndOutlivesScenes)
{
    const Ref<LastingManagerProbe> made = LastingManagerProbe::Instance();
    EXPECT_EQ(made->object().name(), "LastingManagerProbe_AutoCreated");
    EXPECT_TRUE(made->m_AutoCreatedInstance);
    // One made by hand carries no such mark, and it does not displace the instance that came
    // first.
    EXPECT_FALSE(make<LastingManagerProbe>().m_AutoCreatedInstance);
    load("objects: []");
    EXPECT_TRUE(made && LastingManagerProbe::Instance() == made);
    EXPECT_EQ(logged("Auto-creating Component Singleton of type [LastingManagerProbe]."), 1);
}

TEST_F(SingletonTest, NoneIsMadeWhileTheGameQuits)
{
    make<LastOutProbe>();
    restart();
    // LastOutProbe is destroyed during the restart and gets no instance then, while the line below
    // gets one again from the new run.
    EXPECT_FALSE(LastOutProbe::foundWhenDestroyed);
    EXPECT_TRUE(LastingManagerProbe::Instance());
}

TEST_F(SingletonTest, TheRelayRepublishesFramesSingleLoadsAndTheQuit)
{
    std::vector<std::string> heard;
    StaticComponentEvents& relay = *StaticComponentEvents::Instance();
    relay.EngineUpdate.add([&] { heard.push_back("frame"); });
    relay.EngineOnLevelWasLoaded.add([&](int index) { heard.push_back(fmt::format("scene {}", index)); });
    relay.EngineOnApplicationQuit.add([&] { heard.push_back("quit"); });
    load("objects: []");
    // Only the single load is heard, as scene -1. The additive one leaves no entry between the
    // last frame and the quit.
    Scenes::load("test", LoadMode::additive);
    step();
    restart();
    EXPECT_THAT(heard, ElementsAre("frame", "scene -1", "frame", "quit"));
}

TEST_F(SingletonTest, AMessageIsSentAtEveryChosenMoment)
{
    load(R"(objects:
      - {name: target, components: {PingProbe: {}}}
      - name: sender
        components:
          SendMessageHelper: {m_TargetSceneObject: /target, m_MethodToCall: ping, m_SendOnAwake: true,
            m_SendOnEnable: true, m_SendOnStart: true, m_SendOnStartDelay: 2, m_SendOnDisable: true,
            m_SendOnDestroy: true})");
    const int& pings = at("target").get<PingProbe>()->pings;
    // Awake and enable have sent two by now. The start message waits 2 seconds and so arrives in
    // the next 0.2.
    run(1.9);
    EXPECT_EQ(pings, 2);
    run(0.2);
    EXPECT_EQ(pings, 3);
    // Destroying the sender also disables it, so two more messages go out and 3 becomes 5.
    at("sender").destroy();
    step();
    EXPECT_EQ(pings, 5);
}

} // namespace
