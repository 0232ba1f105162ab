/*
 * Holds rotations, interpolation, rounding, ray clipping, sphere overlap and the random stream
 * against worked values. The tests share nothing but the IsNear matcher, so they can run in any
 * order. Where many inputs go through one function, a table feeds a loop whose trace names the
 * failing case. The quick overlap answer is also compared with the full measure of separation.
 */
#include "engine/physics/Convex.h"
#include "support/EngineTest.h"

namespace {

// A NaN fails here too, since it compares false. The listener gets the actual value for the
// failure text.
MATCHER_P(IsNear, expected, "is near " + toText(expected))
{
    *result_listener << toText(arg);
    return distance(arg, expected) < 0.01f;
}

TEST(MathTest, RotationsFollowTheLeftHandedConvention)
{
    EXPECT_THAT(Quat::euler(0, 90, 0) * Vec3::forward, IsNear(Vec3::right));
    EXPECT_THAT(Quat::euler(90, 0, 0) * Vec3::forward, IsNear(Vec3::down));
    // Fixes the order of turns: the roll takes right to up first, then the pitch takes up to
    // forward.
    EXPECT_THAT(Quat::euler(90, 0, 90) * Vec3::right, IsNear(Vec3::forward));
    // Angles read back within 0 to 360, so -20 comes out as 340 and -100 as 260.
    EXPECT_THAT(Quat::euler(-20, -100, 30).eulerAngles(), IsNear(Vec3{340, 260, 30}));
    EXPECT_THAT(Quat::euler(90, 40, 0).eulerAngles(), IsNear(Vec3{90, 40, 0}));
    EXPECT_THAT(Quat::lookRotation({1, -1, 0}).eulerAngles(), IsNear(Vec3{45, 90, 0}));
    // The short way from 350 to 30 is 40 degrees through 0, so half of it lands on 10.
    EXPECT_THAT(slerp(Quat::euler(0, 350, 0), Quat::euler(0, 30, 0), 0.5f).eulerAngles(), IsNear(Vec3{0, 10, 0}));
    EXPECT_THAT(lerp(Quat::identity, Quat::euler(0, 30, 0), 7).eulerAngles(), IsNear(Vec3{0, 30, 0}));
}

TEST(MathTest, DegenerateInputGivesSoundResults)
{
    constexpr Quat zero{0, 0, 0, 0};
    EXPECT_EQ(Quat::lookRotation({}), Quat::identity);
    EXPECT_THAT(Quat::lookRotation(Vec3::up) * Vec3::forward, IsNear(Vec3::up));
    // Opposite directions leave the axis of the half turn open, so only the turned vector is
    // checked.
    EXPECT_THAT(Quat::fromTo(Vec3::up, Vec3::down) * Vec3::up, IsNear(Vec3::down));
    EXPECT_EQ(slerp(zero, zero, 0.5f), Quat::identity);
    EXPECT_EQ(lerp(zero, zero, 0.5f), Quat::identity);
    EXPECT_EQ(lerp(1.f, 2.f, std::nanf("")), 1);
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // Too large for an int: the result must stop at the limit, as a bare cast would be undefined.
    EXPECT_EQ(floorToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(MathTest, RaysAreClippedToTheStretchWithinABox)
{
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    const float diagonal = std::sqrt(2.f);
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float length;
        std::optional<std::pair<float, float>> span;
    };
    // A ray from (-1, -1) along the diagonal meets x = 0 after sqrt(2) and x = 1 after twice that.
    // From (-1, 0.5) it passes y = 1 before it reaches x = 0, so it misses. Without a direction, a
    // start inside keeps the whole length.
    for (const auto& [origin, direction, length, span] : std::initializer_list<Case>{
             {{-5, 0.5f, 0.5f}, Vec3::right, 10, std::pair(5.f, 6.f)},
             {{6, 0.5f, 0.5f}, Vec3::left, 5.5f, std::pair(5.f, 5.5f)},
             {{-5, 0.5f, 0.5f}, Vec3::right, 4, std::nullopt},
             {{-5, 2, 0.5f}, Vec3::right, 10, std::nullopt},
             {{-5, 0.5f, -0.5f}, Vec3::right, 10, std::nullopt},
             {{0.5f, 0.5f, 0.5f}, Vec3::back, 10, std::pair(0.f, 0.5f)},
             {{-1, -1, 0.5f}, Vec3{1, 1, 0}.normalized(), 10, std::pair(diagonal, 2 * diagonal)},
             {{-1, -0.5f, 0.5f}, Vec3{1, 1, 0}.normalized(), 10, std::pair(diagonal, 1.5f * diagonal)},
             {{-1, 0.5f, 0.5f}, Vec3{1, 1, 0}.normalized(), 10, std::nullopt},
             {{0.5f, 0.5f, 0.5f}, Vec3::zero, 2, std::pair(0.f, 2.f)},
             {{0.5f, 0.5f, 0.5f}, Vec3::zero, -1, std::nullopt},
             {{2, 0.5f, 0.5f}, Vec3::zero, 2, std::nullopt},
         }) {
        SCOPED_TRACE(toText(origin) + " towards " + toText(direction));
        const auto clipped = clipRay({origin, direction}, length, box);
        ASSERT_EQ(clipped.has_value(), span.has_value());
        if (span) {
            EXPECT_NEAR(clipped->enter, span->first, 1e-5f);
            EXPECT_NEAR(clipped->leave, span->second, 1e-5f);
        }
    }
}

// The quick answer for spheres must be the measured one, far from the origin too, and a close call is left to the
// measure.
TEST(MathTest, SpheresAgreeWithTheMeasureOfTheirSeparation)
{
    const Vec3 far{3000, -40, 1200};
    struct Case {
        Convex first;
        Convex second;
        std::optional<bool> plain;
    };
    // Radii 1 and 1 overlap at 1.5 apart and not at 2.5; exactly 2 is left undecided. The ball of
    // 18 and the thin capsule add up to 18.01, just short of the 18.05 between them.
    for (const auto& [first, second, plain] : std::initializer_list<Case>{
             {{far, 1}, {far + Vec3{1.5f, 0, 0}, 1}, true},
             {{far, 1}, {far + Vec3{2.5f, 0, 0}, 1}, false},
             {{far, 1}, {far + Vec3{2, 0, 0}, 1}, std::nullopt},
             {{far, 18}, {far + Vec3{0, 0, 18.05f}, far + Vec3{0, 0, 19}, 0.01f}, false},
             {{far, 18}, {far + Vec3{-30, 1, 17.5f}, far + Vec3{30, 1, 17.5f}, 0.4f}, true},
             {{far + Vec3{0, 4, 0}, far + Vec3{0, -4, 0}, 0.5f}, {far + Vec3{0.9f, 3, 0}, 0.3f}, false},
             {{far + Vec3{0, 4, 0}, far + Vec3{0, -4, 0}, 0.5f}, {far + Vec3{0.7f, 5, 0}, 0.3f}, false},
             {{far + Vec3{0, 4, 0}, far + Vec3{0, -4, 0}, 0.5f}, {far + Vec3{0.6f, 3, 0}, 0.3f}, true},
             {{far, far, 0.5f}, {far + Vec3{0, 0.2f, 0}, far + Vec3{0, 0.2f, 0}, 0.1f}, true},
             {{far, far + Vec3::up, 0.5f}, {far + Vec3::right, far + Vec3{1, 1, 0}, 0.5f}, std::nullopt},
             {Convex(Triangle{far, far + Vec3::up, far + Vec3::right}), {far, 1}, std::nullopt},
         }) {
        SCOPED_TRACE(toText(second.points().front() - first.points().front()));
        EXPECT_EQ(plainlyOverlap(first, second), plain);
        EXPECT_EQ(plainlyOverlap(second, first), plain);
        if (plain) {
            EXPECT_EQ(separation(first, second).gap <= 0, *plain);
        }
    }
}

TEST(RandomTest, MatchesThePublishedSequence)
{
    RandomStream stream(42, 54);
    // The u suffix is needed: this literal alone fits an int, and a braced list of mixed types
    // would not compile.
    for (const std::uint32_t expected : {0xa15c02b7, 0x7b47f409u, 0xba1d3330, 0x83d2f293})
        EXPECT_EQ(stream.next(), expected);
}

TEST(RandomTest, EveryDrawTakesOneStep)
{
    RandomStream drawn(7);
    EXPECT_EQ(drawn.range(3, 3), 3);
    EXPECT_THAT(drawn.range(5.f, 4.f), testing::FloatNear(4.5f, 0.5f));
    drawn.insideUnitSphere();
    // The span of this range does not fit an int. It is the fourth draw, matching the four steps
    // below.
    drawn.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

    RandomStream stepped(7);
    for (int i = 0; i < 4; ++i)
        stepped.next();
    EXPECT_EQ(drawn.next(), stepped.next());
}

} // namespace
