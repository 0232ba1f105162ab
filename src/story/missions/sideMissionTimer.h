#pragma once

#include "game.h"

// Starts the countdown of a timed mission, if that mission is accepted. It stays armed.
class missionTimerTrigger : public Component {
public:
    enum class triggerTypes { onEnter, onExit, onEnable };
    // What reaching zero does: fail the mission, or count a step.
    enum class endTypes { fail, succeed };

    std::string missionName;
    std::string progressId;
    float timerAmount = 60;
    std::string targetTag = "Player";
    triggerTypes triggerType = triggerTypes::onEnter;
    endTypes endType = endTypes::fail;

    void checkEligibility();
    void startTimer();

    static void describe(Type<missionTimerTrigger>& type);

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// The one countdown of the timed missions, and its display. It runs on game time.
class sideMissionTimer : public Component {
public:
    // The one created last.
    static inline Ref<sideMissionTimer> timer;

    Ref<Widget> timerRect;
    Ref<Text> timerText;
    Vec3 activePosition;
    Vec3 inactivePosition{0, 1000, 0};
    bool usingTimer = false;

    // Ignored while a countdown runs.
    void startTimer(float amount, const std::string& id, const std::string& name, missionTimerTrigger::endTypes et);
    void stopTimer(bool success);
    void stopTimerSuccess();
    void checkTurnOff(const std::string& nme);

    // "1:15", and in the last minute "42.0".
    static std::string formatTime(float time);

    static void describe(Type<sideMissionTimer>& type);

private:
    void onCreate() override;
    void physicsUpdate() override;

    void countDown();
    void giveUp();

    float currentTime = 0;
    std::string curProgressId;
    std::string curMissionName;
    missionTimerTrigger::endTypes endType = missionTimerTrigger::endTypes::fail;
};
