/*
 * Loads a small beast with an animation set written inline, steps it in frames of 0.05 s and
 * checks the poses, progress and states that come out. animate() builds the scene and returns its
 * Animator, play() moves time on, and body() and part() look up what should have moved. Parameters
 * set straight after animate() are in place before the first frame. The last test parses faulty
 * sets instead and looks for the message that names the mistake.
 */
#include "support/EngineTest.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"

using testing::HasSubstr;

namespace {

class Dial : public Component {
public:
    // Differs from the first key in the test below, so a key that added to the rest value would
    // give 7 half way and not 5.
    float level = 2;
    Color glow = Color::black;
    std::string label;

    static void describe(Type<Dial>& type)
    {
        // Sets address these fields by the names given here, as in Dial.level. The string is
        // listed too, so that a set can name it and be refused.
        type.field("level", &Dial::level).field("glow", &Dial::glow).field("label", &Dial::label);
    }
};

const Registered<Dial> registered;

MATCHER_P(IsNear, expected, "")
{
    *result_listener << toText(arg);
    return distance(arg, expected) < 0.02f;
}

class AnimatorTest : public EngineTest {
protected:
    // Its first frame has not come yet.
    Animator& animate(const std::string& set)
    {
        // The signs of x and z put the legs at four corners, which gait and mirror go by. The body
        // rests at height 1 and scale 2, and the jaw at a turn of 90, so that keys have a rest
        // pose to build on.
        load(R"(
objects:
  - name: beast
    active: false
    components: {Animator: {animations: )" +
             set + R"(}}
    children:
      - name: body
        at: [0, 1, 0]
        scale: 2
        components: {Dial: {}}
        children:
          - {name: legFL, at: [-1, 0, 1]}
          - {name: legFR, at: [1, 0, 1]}
          - {name: legBL, at: [-1, 0, -1]}
          - {name: legBR, at: [1, 0, -1]}
          - {name: jaw, turn: 90}
)");
        at("beast").setActive(true);
        return *at("beast").get<Animator>();
    }

    // Rounds to whole frames: 0.5 s is 10 steps, 1.25 s is 25.
    void play(float duration) { step(roundToInt(duration / 0.05f), 0.05); }
    static SceneObject& body() { return at("beast/body"); }
    static SceneObject& part(const std::string& name) { return at("beast/body/" + name); }

    // Opening cuts in at once and lifts the body from 1 to 5 within a second; shutting has no keys
    // and fades back over a second.
    const std::string door = R"({
        states: {shut: {}, open: {ease: linear, keys: {body: {move: {1: [0, 4, 0]}}}}},
        transitions: [{to: open, when: open, fade: 0}, {to: shut, when: not open, fade: 1}]})";
};

TEST_F(AnimatorTest, KeysWorkFromTheRestPoseAndTouchOnlyTheirChannels)
{
    animate(R"({ease: linear, keys: {
        body: {move: {1: [0, 4, 0]}, scale: {1: 3}, Dial.level: {0: 0, 1: 10}, Dial.glow: {0: black, 1: white}},
        jaw: {turn: {1: [180, 0, 0]}}, legFL: {active: {0.7: false}},
        legFR: {lookAt: [0, 0, 0], at: {0: 0, 1: [0, 0, 8]}}}})");
    // No key turns the body, so this turn must survive the animation.
    body().setLocalEulerAngles({0, 30, 0});
    play(0.5f);
    // Half way, the move adds 2 to the resting 1, and the scale factor, on its way from 1 to 3,
    // doubles the resting 2.
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 3, 0}));
    EXPECT_THAT(body().localScale(), IsNear(Vec3{4, 4, 4}));
    EXPECT_THAT(body().localEulerAngles(), IsNear(Vec3{0, 30, 0}));
    EXPECT_NEAR(body().get<Dial>()->level, 5, 0.01);
    EXPECT_NEAR(body().get<Dial>()->glow.g, 0.5, 0.01);
    // Half of the keyed 180 tips up to forward, and the resting turn of 90 then carries forward to
    // the right.
    EXPECT_THAT(part("jaw").localRotation() * Vec3::up, IsNear(Vec3::right));
    // Unlike move, the at key replaces the rest position, so the leg's own [1, 0, 1] leaves no
    // trace.
    EXPECT_THAT(part("legFR").localPosition(), IsNear(Vec3{0, 0, 4}));
    EXPECT_THAT(part("legFR").localRotation() * Vec3::forward, IsNear(Vec3::back));
    EXPECT_TRUE(part("legFL").isActiveSelf());

    // Losing a keyed part must not stop the others. The set does not loop, so past its end the
    // body holds the last key, 1 + 4.
    part("jaw").destroy();
    play(2);
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 5, 0}));
    EXPECT_FALSE(part("legFL").isActiveSelf());
}

TEST_F(AnimatorTest, WavesTrotAndMirrorByWhereThePartsStand)
{
    // The beast has no tailTip; the optional pattern lets the wave that names it pass.
    Animator& animator = animate(R"({loop: true, optional: tail*, waves: [{part: tailTip, turn: 9},
        {part: leg*, move: [0, 1, 0], gait: true}, {part: leg*, move: [2, 0, 0], mirror: true}]})");
    // A quarter into the second round the waves are at their peak, and progress counts on past 1.
    // The gait lifts one diagonal pair of legs while the other sinks, and mirror sends the left
    // legs to the left.
    play(1.25f);
    EXPECT_NEAR(animator.currentProgress(), 1.25, 0.01);
    EXPECT_THAT(part("legFR").localPosition(), IsNear(Vec3{3, 1, 1}));
    EXPECT_THAT(part("legFL").localPosition(), IsNear(Vec3{-3, -1, 1}));
    EXPECT_THAT(part("legBR").localPosition(), IsNear(Vec3{3, -1, -1}));
    EXPECT_THAT(part("legBL").localPosition(), IsNear(Vec3{-3, 1, -1}));
}

TEST_F(AnimatorTest, TransitionsFollowParametersInOrder)
{
    Animator& animator = animate(R"({
        parameters: {shoot: pulse},
        states: {idle: {loop: true}, walk: {loop: true, speedBy: speed}, bite: {length: 0.5}, die: {}},
        transitions: [{to: die, when: dead}, {to: bite, when: shoot}, {from: idle, to: bite, when: blink},
                      {from: bite, to: idle}, {from: idle, to: walk, when: speed > 1}]})");
    // Neither the unknown parameter nor the unknown state may disturb what follows.
    animator.setBool("unknown", true);
    animator.play("unknown");
    animator.setBool("blink", true);
    animator.setBool("blink", false);
    play(0.4f);
    EXPECT_EQ(animator.currentState(), "bite") << "a bool set for less than a frame is seen";

    animator.setBool("shoot", true);
    play(0.4f);
    // 0.4 s of a 0.5 s state. Without the restart the bite would have ended by now; with one in
    // each frame it would hardly have begun.
    EXPECT_NEAR(animator.currentProgress(), 0.8, 0.01) << "a pulse restarts its state, once";
    play(0.3f);
    EXPECT_EQ(animator.currentState(), "idle");

    animator.setFloat("speed", 3);
    animator.speed = 0.5f;
    play(1);
    EXPECT_EQ(animator.currentState(), "walk");
    // One second at a speed parameter of 3 and an animator speed of 0.5.
    EXPECT_NEAR(animator.currentProgress(), 1.5, 0.01);

    at("beast").send("setTrue", "dead");
    play(0.1f);
    // The transition to die comes first in the list and has no from, so a later shoot cannot pull
    // the beast out of it.
    animator.setBool("shoot", true);
    play(3);
    EXPECT_EQ(animator.currentState(), "die");
    EXPECT_EQ(animator.currentProgress(), 1);
}

TEST_F(AnimatorTest, FadesBackToRestAndThenLetsGo)
{
    Animator& animator = animate(door);
    animator.setBool("open", true);
    play(1.5f);
    animator.setBool("open", false);
    play(0.5f);
    // Half way through the fade from 5 back to 1.
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 3, 0}));
    play(0.6f);
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 1, 0}));

    // With the fade over, nothing keys the body any more, so a position set from outside must
    // stay.
    body().setLocalPosition({7, 7, 7});
    play(0.2f);
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{7, 7, 7}));

    animator.play("open", 0.75f);
    // A frame of no length: open starts at 0.75 and shows 1 + 3, although its parameter is false
    // and the way to shut stands open.
    step(1, 0);
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 4, 0})) << "a played state shows before a transition leaves it";
}

TEST_F(AnimatorTest, TheRestPoseSurvivesCloningAndReenabling)
{
    Animator& animator = animate(door);
    animator.setBool("open", true);
    play(0.5f);
    animator.setEnabled(false);
    play(1);
    animator.setEnabled(true);
    play(0.25f);
    // 0.5 s before the pause and 0.25 s after it make 0.75, so the second spent switched off did
    // not count.
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 4, 0})) << "switching off only holds";

    // Cloned while the body stands at 4. The clone must still know 1 as its rest, and it starts
    // shut. The original begins open afresh when reactivated, from 1 and not from 4, and reaches 2
    // after 0.25 s.
    SceneObject& clone = instantiate(at("beast"));
    at("beast").setActive(false);
    at("beast").setActive(true);
    play(0.25f);
    EXPECT_THAT(body().localPosition(), IsNear(Vec3{0, 2, 0}));
    EXPECT_THAT(clone.find("body")->localPosition(), IsNear(Vec3{0, 1, 0}));
}

TEST_F(AnimatorTest, OnlyRealTimeAnimatorsPlayWhilePaused)
{
    Animator& animator = animate("{loop: true}");
    Time::setScale(0);
    play(0.5f);
    EXPECT_EQ(animator.currentProgress(), 0);
    animator.realTime = true;
    play(0.5f);
    EXPECT_NEAR(animator.currentProgress(), 0.5, 0.01);
}

TEST_F(AnimatorTest, WrongSetsSayWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{keys: {body: {mvoe: 1}}}", "did you mean 'move'"},
        {"{keys: {body: {move: {1: 0, 0.5: 1}}}}", "must rise"},
        {"{length: 0}", "length must be above 0"},
        {"{keys: {body: {Dial.label: x}}}", "can be animated"},
        {"{waves: [{part: body, active: true}]}", "a wave takes"},
        {"{states: {idle: {}}, transitions: [{to: idel}]}", "did you mean 'idle'"},
        {"{states: {idle: {}}, transitions: [{to: idle, when: speed>1}]}", "expected a condition"},
    };
    for (const auto& [set, problem] : cases)
        EXPECT_THAT([&] { AnimationSet::fromContent(Node::parse(set, "set.yaml")); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("set.yaml:1"), HasSubstr(problem))));

    // Whether a part exists shows only once the set meets an object, so this mistake arrives as a
    // fault after loading and not as an exception from parsing.
    load("objects: [{name: rock, components: {Animator: {animations: {keys: {wing: {turn: 5}}}}}}]");
    EXPECT_THAT(takeFaults(), testing::Contains(HasSubstr("'rock' has no part 'wing'")));
}

} // namespace
