/*
 * Starts a mission countdown from the scene and settles the mission when the time is up. A trigger
 * checks that a mission with its progress id is accepted, then hands its settings to the shared
 * timer, which ignores them while it is already running. Each physics step slides the display and,
 * while `usingTimer` is set, counts down; at zero the mission either gains a step or fails.
 * Unloading the scene during a countdown fails the mission if it is still accepted.
 */
#include "story/missions/sideMissionTimer.h"

#include "engine/physics/Collider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "story/missions/sideMissionManager.h"

namespace {

const Registered<missionTimerTrigger, sideMissionTimer> registered;

// Per second: a step of 0.02 s covers 0.08 of the distance left, so the display slows as it nears
// its goal.
constexpr float slideRate = 4;
constexpr int minute = 60;

} // namespace

void missionTimerTrigger::describe(Type<missionTimerTrigger>& type)
{
    using T = missionTimerTrigger;
    type.field("missionName", &T::missionName)
        .field("progressId", &T::progressId)
        .field("timerAmount", &T::timerAmount)
        .field("targetTag", &T::targetTag)
        .field("triggerType", &T::triggerType)
        .field("endType", &T::endType);
}

void missionTimerTrigger::onEnable()
{
    if (triggerType == triggerTypes::onEnable)
        checkEligibility();
}

void missionTimerTrigger::onTriggerEnter(Collider& other)
{
    if (triggerType == triggerTypes::onEnter && other.object().hasTag(targetTag))
        checkEligibility();
}

void missionTimerTrigger::onTriggerExit(Collider& other)
{
    if (triggerType == triggerTypes::onExit && other.object().hasTag(targetTag))
        checkEligibility();
}

void missionTimerTrigger::checkEligibility()
{
    Log::info("Player triggered timer!");
    const auto missions = sideMissionManager::manager();
    if (!missions || !missions->isMissionActiveById(progressId))
        return;
    Log::info("Timer should have started!");
    startTimer();
}

void missionTimerTrigger::startTimer()
{
    if (sideMissionTimer::timer)
        sideMissionTimer::timer->startTimer(timerAmount, progressId, missionName, endType);
}

void sideMissionTimer::describe(Type<sideMissionTimer>& type)
{
    using T = sideMissionTimer;
    type.field("timerRect", &T::timerRect)
        .field("timerText", &T::timerText)
        .field("activePosition", &T::activePosition)
        .field("inactivePosition", &T::inactivePosition)
        .state("usingTimer", &T::usingTimer)
        .state("currentTime", &T::currentTime);
}

void sideMissionTimer::onCreate()
{
    timer = this;
    Scenes::unloading().add(this, &sideMissionTimer::giveUp);
}

// The countdown outlives its scene, but nobody holds out by dying or flying away.
void sideMissionTimer::giveUp()
{
    const auto missions = sideMissionManager::manager();
    // The flag is cleared first, whether or not the mission is still accepted, so the countdown
    // stops in either case.
    if (std::exchange(usingTimer, false) && missions && missions->isMissionActive(curMissionName))
        missions->failMission(curMissionName);
}

void sideMissionTimer::startTimer(float amount, const std::string& id, const std::string& name,
                                  missionTimerTrigger::endTypes et)
{
    // Setting off a trigger twice wins no time: with 12 s left of 60, the second start leaves 12.
    if (std::exchange(usingTimer, true))
        return;
    currentTime = amount;
    curProgressId = id;
    curMissionName = name;
    endType = et;
}

void sideMissionTimer::physicsUpdate()
{
    if (timerRect) {
        SceneObject& display = timerRect->object();
        const Vec3 goal = usingTimer ? activePosition : inactivePosition;
        display.setLocalPosition(lerp(display.localPosition(), goal, Time::delta() * slideRate));
    }
    if (usingTimer)
        countDown();
}

void sideMissionTimer::countDown()
{
    // Held at zero, so a last step longer than the time left shows 0.0 and not a negative number.
    currentTime = std::max(currentTime - Time::delta(), 0.f);
    if (timerText)
        timerText->text = "Mission Timer: " + formatTime(currentTime);
    if (currentTime > 0)
        return;
    if (endType == missionTimerTrigger::endTypes::succeed)
        stopTimerSuccess();
    else
        stopTimer(false);
}

std::string sideMissionTimer::formatTime(float time)
{
    // From a minute down tenths are shown: 60 gives 60.0, while 75.8 gives 1:15 and 125 gives
    // 2:05.
    if (time <= minute)
        return fmt::format("{:.1f}", time);
    const int whole = static_cast<int>(time);
    return fmt::format("{}:{:02}", whole / minute, whole % minute);
}

void sideMissionTimer::stopTimerSuccess()
{
    // This is one step, not a forced completion: a mission that needs 2 and has 0 goes to 1 and
    // stays accepted.
    if (const auto missions = sideMissionManager::manager())
        missions->updateMissionProgress(curProgressId);
    usingTimer = false;
}

void sideMissionTimer::stopTimer(bool success)
{
    // With `success` true the countdown just stops and the mission is left as it was.
    if (const auto missions = sideMissionManager::manager(); !success && missions)
        missions->failMission(curMissionName);
    usingTimer = false;
}

void sideMissionTimer::checkTurnOff(const std::string& nme)
{
    if (nme == curMissionName)
        usingTimer = false;
}
