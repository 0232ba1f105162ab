/*
 * Runs routines on a Probe and checks in which frame each of their waits ends. The fixture's
 * routines append to one shared list, frames, while a test steps the engine; the test then
 * compares the whole list, where negative numbers mark points that a body reached.
 */
#include "Probe.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public EngineTest {
protected:
    // Notes the frame in which each wait ends, counted from the start.
    template <class... Waits>
    Routine waitFor(Waits... waits)
    {
        return waitForEach({waits...});
    }

    // Takes the vector by value, so that it lives in the coroutine's own frame and the loop can go
    // on through it after each suspension. Without waits it ends and records nothing.
    Routine waitForEach(std::vector<Wait> waits)
    {
        const auto first = Time::frame();
        for (const Wait& wait : waits) {
            co_await wait;
            frames.push_back(static_cast<int>(Time::frame() - first));
        }
    }

    Routine failLater()
    {
        co_await nextFrame();
        throw std::runtime_error("inner failure");
    }

    Probe& host = make<Probe>("host");
    std::vector<int> frames;
};

TEST_F(RoutineTest, WaitsEndInTheRightFrame)
{
    // Started by a first run, so inside a frame and before its routines and its end.
    Probe::reactions["host start"] = [this](Probe& self) {
        // The half second begun in frame 3 ends in 33, so a second is 60 frames here. An end of
        // frame awaited at a frame's end means the next one, hence 0 and then 1.
        self.start(waitFor(endOfFrame(), endOfFrame(), nextFrame(), endOfFrame(), seconds(0), seconds(0.5f)));
    };
    step(40);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 2, 3, 33));
}

TEST_F(RoutineTest, PauseHoldsOnlyGameTime)
{
    Time::setScale(0);
    // Even zero game seconds stay pending at scale 0, so the fourth entry comes after the 20
    // paused frames, in the 21st.
    host.start(waitFor(nextFrame(), endOfFrame(), realSeconds(0.1f), seconds(0)));
    step(20);
    EXPECT_THAT(frames, ElementsAre(1, 1, 7));
    Time::setScale(1);
    step();
    EXPECT_EQ(frames.back(), 21);
}

TEST_F(RoutineTest, SurvivesSwitchingOffButNotDeactivation)
{
    const RoutineHandle handle = host.start(waitFor(nextFrame(), nextFrame()));
    host.setEnabled(false);
    step();
    host.object().setActive(false);
    EXPECT_FALSE(host.start(waitFor(nextFrame())).isRunning());
    host.object().setActive(true);
    step(3);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWait)
{
    RoutineHandle handle;
    // The captures live in the closure, not in the coroutine, so body must outlast the routine's
    // run.
    const auto body = [&]() -> Routine {
        co_await nextFrame();
        handle.stop();
        frames.push_back(-1);
        co_await waitFor(nextFrame());
    };
    handle = host.start(body());
    step(3);
    EXPECT_THAT(frames, ElementsAre(-1));
}

TEST_F(RoutineTest, AwaitsOtherRoutinesAndReceivesTheirFailures)
{
    Probe& other = make<Probe>("other");
    const auto body = [&]() -> Routine {
        co_await waitFor();
        co_await waitFor(nextFrame());
        co_await other.start(waitFor(seconds(0.05f)));
        frames.push_back(-1);
        // The exception comes out of this co_await, so -2 is never noted.
        co_await failLater();
        frames.push_back(-2);
    };
    host.start(body());
    step(10);
    EXPECT_THAT(frames, ElementsAre(1, 3, -1));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("[host (Probe)]: inner failure")));
}

} // namespace
