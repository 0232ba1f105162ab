/*
 * Sends messages such as gotHit and callEvent to small networks of puzzle nodes, doors and
 * receivers, and checks which of them end up on. Nodes refer to each other by path:
 * requiredActivations lists what a node asks before it fires, and targetActivate what it tells
 * afterwards. Firing flips isActive, so a second call turns a node off again unless it has
 * oneTimeUse. Asking and delays take time, so a test must let frames pass between a message and
 * its check.
 */
#include "support/EngineTest.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Text.h"
#include "world/activation/activationSources.h"
#include "world/activation/puzzleNode.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ActivationTest : public EngineTest {
protected:
    // Looks the node up as a puzzleSwitch, so it serves puzzleBasic and puzzleTrigger alike. It
    // gives the state of the moment: false can mean never fired or fired twice.
    static bool isOn(std::string_view path) { return at(path).get<puzzleSwitch>()->isActive; }
};

TEST_F(ActivationTest, ADoorOpensOnlyWhenAllThreeSwitchesAreOn)
{
    load(R"(objects:
      - {components: {puzzleTrigger: {triggerByLaser: true, targetActivate: /lock}}, each: [{name: a}, {name: b}, {name: c}]}
      - {name: lock, components: {puzzleBasic: {oneTimeUse: true, requiredActivations: [/a, /b, /c], targetActivate: /door}}}
      - {name: door, components: {BoxCollider: , Animator: , doorManager: }})");
    // The second hit on a turns it off again, so after c only b and c are on and the door stays
    // shut. One more hit on a completes the three. An open door shows as a collider that has
    // become a trigger.
    for (const char* name : {"a", "b", "a", "c"}) {
        at(name).send("gotHit", 1.f);
        run(1);
        EXPECT_FALSE(at("door").get<BoxCollider>()->isTrigger()) << name;
    }
    at("a").send("gotHit", 1.f);
    run(1);
    EXPECT_TRUE(at("door").get<BoxCollider>()->isTrigger());
}

TEST_F(ActivationTest, ASecondPollDoesNotWipeOutARefusal)
{
    load(R"(objects:
      - {name: on, components: {puzzleBasic: {isActive: true}}}
      - {name: off, components: {puzzleBasic: }}
      - {name: lock, components: {puzzleBasic: {oneTimeUse: true, requiredActivations: [/on, /on, /on, /off]}}})");
    // Calls come every eight frames, and three of the four answers are yes. A later poll must not
    // clear the one no from /off. As the lock is oneTimeUse, a single wrong firing would keep it
    // on and fail the remaining checks.
    for (int call = 0; call < 5; ++call) {
        at("lock").send("callEvent");
        step(8);
        EXPECT_FALSE(isOn("lock"));
    }
}

TEST_F(ActivationTest, TwoCallsInAFrameFireAOneTimeNodeOnceAndAnyOtherTwice)
{
    load(R"(objects:
      - {name: once, components: {puzzleBasic: {oneTimeUse: true}}}
      - {name: again, components: {puzzleBasic: }})");
    for (const char* name : {"once", "once", "again", "again"})
        at(name).send("callEvent");
    // Firing is put off to a later frame, so right after both calls the node is still off. Two
    // frames on, once has flipped a single time and is on, while again has flipped on and back
    // off.
    EXPECT_FALSE(isOn("once"));
    step(2);
    EXPECT_TRUE(isOn("once"));
    EXPECT_FALSE(isOn("again"));
}

TEST_F(ActivationTest, ATimedSwitchTellsItsTargetsTwice)
{
    load(R"(objects:
      - {name: bridge}
      - {name: lamp, components: {puzzleBasic: }}
      - {name: timer, components: {puzzleActive: {target: /bridge, switchState: true, targetActivate: /lamp}}})");
    at("timer").send("callEvent");
    run(0.5);
    // At 0.5 s the timer has told its targets once, and at 1.5 s a second time. The lamp is an
    // ordinary node, so the second telling flips it back off.
    EXPECT_TRUE(at("bridge").isActive() && isOn("lamp"));
    run(1);
    EXPECT_FALSE(at("bridge").isActive() || isOn("lamp"));
}

TEST_F(ActivationTest, AMissileCountsOnce)
{
    load("objects: [{name: rock, components: {puzzleTrigger: {triggerByExplosion: true, triggerByMissile: true}}}]");
    // An explosion and a missile hit reach the rock in the same frame. Counted separately they
    // would flip it on and off again. After 0.3 s the next missile counts anew and turns it off.
    at("rock").send("explosionHit", 5.f);
    at("rock").send("missileHit");
    at("rock").send("gotHit", 5.f);
    run(0.3);
    EXPECT_TRUE(isOn("rock"));
    at("rock").send("missileHit");
    step(2);
    EXPECT_FALSE(isOn("rock"));
}

TEST_F(ActivationTest, ALockedDoorAnswersShotsOnlyOnceUnlocked)
{
    load("objects: [{name: door, components: {BoxCollider: , Animator: , doorManager: {requiresActivation: true}}}]");
    const auto opensAfter = [this](const char* message) {
        at("door").send(message, 1.f);
        run(0.6);
        return at("door").get<BoxCollider>()->isTrigger();
    };
    // The order of the three matters: the first shot meets a locked door, callEvent unlocks it
    // without opening it, and only then does a shot open it.
    EXPECT_FALSE(opensAfter("gotHit"));
    EXPECT_FALSE(opensAfter("callEvent"));
    EXPECT_TRUE(opensAfter("gotHit"));
}

} // namespace

TEST_F(ActivationTest, AGonePrerequisiteStopsThePollWithAnError)
{
    load(R"(objects:
      - {name: gone, components: {puzzleBasic: {isActive: true}}}
      - {name: lock, components: {puzzleBasic: {requiredActivations: [/gone]}}})");
    // The prerequisite was on, so the lock would have fired with it present. Its loss must not
    // count as a yes, and the single logged error shows that the poll ends there and is not
    // repeated.
    at("gone").destroy();
    step();
    at("lock").send("callEvent");
    run(0.5);
    EXPECT_FALSE(isOn("lock"));
    EXPECT_EQ(logged("A prerequisite of [lock] is missing"), 1);
}

TEST_F(ActivationTest, ReceiversShowWhatTheyAreTold)
{
    load(R"(objects:
      - name: lamp
        model: {sphere: 0.4, color: ffffff}
        components:
          materialBlink:
            receiveEvents: true
            colors: [{color: 0000ff, time: 0.1}]
            eventColors: [{color: ff0000, time: 0.1}, {color: 00ff00, time: 0.1}]
      - name: hatch
        components:
          objectPositionState: {states: [{stateName: firstState}, {stateName: up, statePosition: [0, 4, 0]}], speed: 2}
          positionStateTrigger: {setToState: up}
      - {name: sign, components: {TextMesh: , changeTextMesh: {lockedText: [A, B], unlockedText: [C]}}}
      - {name: orphan, components: {positionStateTrigger: }})");
    const auto lampColor = [] { return at("lamp").get<Renderer>()->material().color(); };
    EXPECT_EQ(at("sign").get<TextMesh>()->text, "A\nB");

    // Told during its first second, the light keeps its colour until the second is over.
    run(0.5);
    // Sent 0.5 s after the load. The lamp holds its white until 1 s, then shows each event colour
    // for 0.1 s: white at 0.95 s, red at 1.05 s, green at 1.17 s. The orphan has no
    // objectPositionState beside it and logs an error instead.
    for (const char* name : {"lamp", "hatch", "sign", "orphan"})
        at(name).send("callEvent");
    EXPECT_EQ(at("sign").get<TextMesh>()->text, "C");
    EXPECT_EQ(logged("No objectPositionState found to use for positionStateTrigger!"), 1);
    run(0.45);
    EXPECT_EQ(lampColor(), Color::white);
    // The hatch covers its 4 units in 2 s, so 0.45 s after the message it is at about 0.9.
    EXPECT_NEAR(at("hatch").position().y, 4 * 0.45f / 2, 0.1);
    run(0.1);
    EXPECT_EQ(lampColor(), Color::red);
    run(0.12);
    EXPECT_EQ(lampColor(), Color::green);
    run(1.5);
    EXPECT_NEAR(at("hatch").position().y, 4, 1e-4);
}

TEST_F(ActivationTest, TimetablesRelaysAndVanishedGroupsFireTheirTargets)
{
    load(R"(objects:
      - {name: soon, components: {puzzleBasic: }}
      - {name: late, components: {puzzleBasic: }}
      - {name: gone, components: {puzzleBasic: }}
      - {name: relayed, components: {puzzleBasic: }}
      - {name: flock, components: {puzzleBasic: }}
      - {name: last, components: {puzzleBasic: }}
      - {name: timetable, components: {automaticPuzzle: {activate: [{target: /soon}, {target: /late, delay: 2}, {target: /gone, delay: 1}]}}}
      - {name: relay, components: {controllerAction: {target: /relayed, oneTimeUse: true}}}
      - {name: empty, components: {nullTrigger: {targetActivate: /last}}}
      - {name: watcher, components: {nullTrigger: {allObjects: [/flock], targetActivate: /last}}})");
    // Two frames are enough for the target without a delay and for the trigger with nothing to
    // watch, which then disables itself.
    step(2);
    EXPECT_TRUE(isOn("soon"));
    EXPECT_TRUE(isOn("last")) << "an empty watch list fires at once";
    EXPECT_FALSE(at("empty").get<nullTrigger>()->isEnabled());

    // Destroyed before its delay of 1 s is over, this target must be passed over without a fault,
    // and the later one at 2 s still has to be reached.
    at("gone").destroy();
    // The number sent is the distance: 5 is already too far, 4.9 is within reach. If both presses
    // below were passed on, relayed would flip back to off.
    at("relay").send("doRaycastEvent", 5.f);
    step(2);
    EXPECT_FALSE(isOn("relayed")) << "out of reach";
    for (int press = 0; press < 2; ++press) {
        at("relay").send("doRaycastEvent", 4.9f);
        step(2);
    }
    EXPECT_TRUE(isOn("relayed")) << "a one-time relay passes on one press of two";

    // Both triggers share /last. The empty one has turned it on, so the watcher's firing shows as
    // off.
    at("flock").destroy();
    step(4);
    EXPECT_FALSE(isOn("last")) << "the second watcher has fired too";
    run(2);
    EXPECT_TRUE(isOn("late"));
    EXPECT_TRUE(takeFaults().empty());
}

TEST_F(ActivationTest, ACountdownThatRanOutCanStillBeSolved)
{
    load(R"(objects:
      - {name: alarm, active: false}
      - {name: exit, active: false}
      - {name: clock, components: {TextMesh: }}
      - {name: node, components: {puzzleBasic: }}
      - name: security
        components: {securitySystem: {counter: 0.2, timerText: /clock, warningSoundObj: /alarm, finalActivation: /exit,
                     requiredActivations: [/node]}})");
    at("security").send("callEvent");
    // The counter of 0.2 s is long over by now; the clock stops at 0.00 and does not run negative,
    // and the alarm is on. Turning the node on afterwards must still silence the alarm and open
    // the exit.
    run(0.5);
    EXPECT_EQ(at("clock").get<TextMesh>()->text, "0.00");
    EXPECT_TRUE(at("alarm").isActive());
    at("node").send("callEvent");
    run(0.8);
    EXPECT_FALSE(at("alarm").isActive());
    EXPECT_TRUE(at("exit").isActive());
    EXPECT_TRUE(takeFaults().empty()) << "with no player to strike";
}

TEST_F(ActivationTest, AnAnswerThatNothingHearsIsAnError)
{
    load(R"(objects:
      - {name: plain}
      - {name: node, components: {puzzleBasic: }}
      - {name: trigger, components: {puzzleTrigger: }}
      - {name: asker, components: {puzzleBasic: {requiredActivations: [/node, /trigger]}}})");
    // Here the asker is a puzzleBasic, which takes the answers of both kinds of node, so no error
    // may appear.
    at("asker").send("callEvent");
    run(0.3);
    EXPECT_EQ(logged("hears the answer"), 0);
    // The object sent along is the one to be answered. Nothing on plain can take an answer, so
    // each node must report it once, by name.
    for (const char* name : {"node", "trigger"})
        at(name).send("checkActivation", Ref<SceneObject>(at("plain")));
    EXPECT_EQ(logged("Nothing on [plain] hears the answer of [node]"), 1);
    EXPECT_EQ(logged("Nothing on [plain] hears the answer of [trigger]"), 1);
    takeFaults();
}

// Each kind takes only the fields it acts on, so that one that would do nothing is refused.
TEST_F(ActivationTest, NodesRefuseTheFieldsTheyDoNotUse)
{
    for (const char* node : {"puzzleTrigger: {activateWithBullet: true}", "puzzleActive: {activationDelay: 1}",
                             "puzzleActive: {activationSound: ~}", "puzzleShake: {isActive: true}"}) {
        // Each load must give exactly one fault. Taking the faults empties the list, so the next
        // node starts without those of the one before.
        load(std::string("objects: [{name: node, components: {") + node + "}}]");
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("unknown field"))) << node;
    }
    // The delay is activateDelay on puzzleActive but activationDelay on the others, which is why
    // puzzleActive refuses activationDelay above.
    load(R"(objects:
      - {components: {puzzleBasic: {activateWithBullet: true, activationDelay: 0.5}}}
      - {components: {puzzleActive: {activateWithBullet: true, activateDelay: 0.5}}}
      - {components: {puzzleAnimate: {activateWithBullet: true, activationDelay: 0.5}}}
      - {components: {puzzleShake: {activateWithBullet: true, activationDelay: 0.5}}}
      - {components: {puzzleTrigger: {triggerByLaser: true, activationDelay: 0.5}}})");
    EXPECT_TRUE(takeFaults().empty());
}
