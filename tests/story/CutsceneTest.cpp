/*
 * Plays cutscenes in small inline scenes on simulated time and checks which shot, reward and
 * player state hold at given moments. Most tests share one stage, a trigger and a film of two
 * five-second shots, to which each adds its own fields. Two small components receive the messages
 * a cutscene sends, so that a test can see what was told to whom and in what order. Skips are
 * reached directly, through the held wheel, or by deactivating the trigger.
 */
#include "engine/input/DeviceEvents.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "story/cutscenes/cutsceneManager.h"
#include "story/cutscenes/cutsceneTriggers.h"
#include "support/SignedInTest.h"

using namespace DeviceEvents;

namespace {

// Stands in for the player.
class Walker : public Component {
public:
    bool canMove = true;

    void playerCanMove(bool state) { canMove = state; }

    static void describe(Type<Walker>& type) { type.message("playerCanMove", &Walker::playerCanMove); }
};

// Hears what a cutscene tells the objects below it, and may bring an object back when the story moves on.
class Hearer : public Component {
public:
    // Counts only the calls that hide the player; a call that shows it leaves the count alone.
    int heardHidden = 0;
    Ref<SceneObject> revive;

    void setPlayerState(bool shown) { heardHidden += shown ? 0 : 1; }
    // Undoes a deactivation in the middle of the ending, which lets a test see whether the skip
    // switches the object off afterwards.
    void updateStory(int) { revive->setActive(true); }

    static void describe(Type<Hearer>& type)
    {
        type.field("revive", &Hearer::revive)
            .message("setPlayerState", &Hearer::setPlayerState)
            .message("updateStory", &Hearer::updateStory);
    }
};

// Scene text refers to Hearer by name, so the type has to be registered before such a scene is
// loaded. Walker is only ever made in code.
const Registered<Hearer> registered;

} // namespace

class Cutscene : public SignedInTest {
protected:
    // The fields are pasted into the film's open braces after a comma, so they must be "key:
    // value" pairs parted by commas, without the closing brace.
    void stage(const std::string& fields)
    {
        load(R"(
objects:
  - {name: a, active: false}
  - {name: b, active: false}
  - {name: reward, active: false}
  - {name: trigger, components: {inGameCutscene: {cutsceneManager: /film, cutsceneDelay: 3, disableForCheckpoint: true}}}
  - name: film
    components:
      cutsceneManager: {cameras: [{camera: /a, screenTime: 5}, {camera: /b, screenTime: 5}], activateAtEnd: /reward, )" +
             fields + "}");
    }

    Walker& walkIn()
    {
        stage("triggerOnly: true");
        Walker& walker = make<Walker>();
        // The activation is called directly, so no collider or physics is needed. The second that
        // follows stays inside the trigger's delay of three, so the walker is returned while still
        // held.
        at("trigger").get<inGameCutscene>()->doActivation(walker.object());
        run(1);
        return walker;
    }
};

TEST_F(Cutscene, ShotsKeepTheirTimeEvenWithoutAFader)
{
    stage("automaticAnimation: true");
    // The first five-second shot gives way between 4.4 and 4.6 seconds, a little before its full
    // time. The second is over by 9.2 seconds with the reward out, and the film itself goes within
    // one more second.
    run(4.4);
    EXPECT_TRUE(at("a").isActive() && !at("b").isActive());
    run(0.2);
    EXPECT_TRUE(!at("a").isActive() && at("b").isActive());
    run(4.6);
    EXPECT_TRUE(!at("b").isActive() && at("reward").isActive() && at("film").isActive());
    run(1);
    EXPECT_FALSE(at("film").isActive());
}

TEST_F(Cutscene, WithoutAnEndingItHoldsTheLastShot)
{
    stage("automaticAnimation: true, useLoadScene: false");
    // Twelve seconds outlast both shots, so the last one is being held and is not merely still
    // running.
    run(12);
    EXPECT_TRUE(at("b").isActive() && !at("reward").isActive());
}

TEST_F(Cutscene, OneThatWasSeenOnlyLoadsItsScene)
{
    // Nothing else here sets sawFilm, so the first pass has to leave the mark for the second. It
    // lasts only two steps, which means that the mark is made near the start of a showing and not
    // at its end.
    for (const bool seen : {false, true}) {
        stage("automaticAnimation: true, oneTimeUse: sawFilm, loadSceneAtEnd: showcaseKit");
        step(2);
        EXPECT_EQ(Scenes::current() == "showcaseKit", seen);
    }
}

TEST_F(Cutscene, TheTriggerLetsGoOnTimeOnASkipAndWhenItIsDeactivated)
{
    // The first way is the delay running out: one second has passed in walkIn, and 2.2 more make
    // 3.2, just over the trigger's three.
    const std::function<void()> ways[] = {[this] { run(2.2); }, [] { at("film").get<cutsceneManager>()->doSkip(); },
                                          [] { at("trigger").setActive(false); }};
    for (const auto& letGo : ways) {
        const Walker& walker = walkIn();
        EXPECT_FALSE(walker.canMove);
        letGo();
        EXPECT_TRUE(walker.canMove);
    }
}

TEST_F(Cutscene, ACheckpointRetiresIt)
{
    // Saved before the scene is staged, so that the trigger, which has disableForCheckpoint set,
    // finds the checkpoint when it starts.
    saveManager::SetInt("checkpointId", 2);
    EXPECT_TRUE(walkIn().canMove);
    EXPECT_FALSE(at("film").isActive());
}

TEST_F(Cutscene, ACaptionHasTwoLinesHoweverOftenItShows)
{
    load(R"(
objects:
  - {name: page, use: kit/canvas, children: [{name: words, use: kit/label}]}
  - {name: caption, components: {cutsceneText: {targetUIText: /page/words, text: one, text2: two}}})");
    const Ref<Text> words = at("page/words").get<Text>();
    // The second showing would read "one\ntwo\ntwo" or longer if the second line were added to the
    // old text instead of the text being built anew.
    for (int showing = 0; showing < 2; ++showing) {
        at("caption").setActive(true);
        run(0.6);
        EXPECT_EQ(words->text, "one\ntwo");
        EXPECT_EQ(words->color.a, 1);
        run(2);
        EXPECT_EQ(words->color.a, 0);
        at("caption").setActive(false);
    }
}

// Only a full wheel skips, and it fills in a second.
TEST_F(Cutscene, AHeldButtonSkipsOnceTheWheelIsFull)
{
    load(R"(
objects:
  - {use: story/skipWheel}
  - {name: a, active: false}
  - {name: b, active: false}
  - name: film
    components:
      cutsceneManager: {cameras: [{camera: /a, screenTime: 5}, {camera: /b, screenTime: 5}], automaticAnimation: true,
                        skippable: true, useLoadScene: false}
)");
    SceneObject& film = at("film");
    run(1);
    // Both holds act on the same running film. The second ends at 2.95 seconds, long before the
    // first shot's own end, so the change to the other camera can only come from the skip.
    for (const double held : {0.9, 1.05}) {
        film.broadcast("progressStart", Ref<SceneObject>(film));
        run(held);
        film.broadcast("progressStop");
        EXPECT_EQ(at("b").isActive(), held > 1) << "held for " << held;
        EXPECT_EQ(at("a").isActive(), held < 1);
    }
}

// A tap starts the first shot before the objects come on; a skip switches off again what the ending brought back.
TEST_F(Cutscene, ATapStartsTheShotBeforeTheObjectsAndASkipHasTheLastWord)
{
    load(R"(
objects:
  - {name: a, active: false}
  - {name: b, active: false}
  - name: prop
  - name: film
    components:
      cutsceneManager: {cameras: [{camera: /a, screenTime: 5}, {camera: /b, screenTime: 5}], deactivatePlayer: true,
                        activateObjects: [/film/late], deactivates: [/prop], updateStory: true, useLoadScene: false}
    children:
      - {name: early, components: {Hearer: {revive: /prop}}}
      - {name: late, active: false, components: {Hearer: {revive: /prop}}})");
    // The film has no automaticAnimation, so it waits for this press.
    key(Key::space, true);
    step();
    key(Key::space, false);
    step();
    EXPECT_TRUE(at("a").isActive() && at("film/late").isActive());
    // The early object hears that the player is hidden, while the late one is still inactive at
    // that moment and misses it. The differing counts prove the order.
    EXPECT_EQ(at("film/early").get<Hearer>()->heardHidden, 1);
    EXPECT_EQ(at("film/late").get<Hearer>()->heardHidden, 0);

    run(1);
    // The ending sends updateStory, on which both hearers bring the prop back. It ends up inactive
    // only if the film's deactivations are applied after that message.
    at("film").get<cutsceneManager>()->doSkip();
    EXPECT_TRUE(at("b").isActive());
    EXPECT_FALSE(at("prop").isActive());
}
