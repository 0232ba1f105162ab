#pragma once

#include "game.h"
#include "platform/achievements/achievements.h"

// Reports one step of an achievement, once, when its condition is met or an event list calls it.
class achievementTrigger : public Component {
public:
    enum class triggerTypes { onEnable, onDisable, onEnter, onExit };

    triggerTypes triggerType = triggerTypes::onEnable;
    // None: it reports nothing.
    std::optional<achievements::AchievementID> id;
    bool used = false;

    void doActivate();

    static void describe(Type<achievementTrigger>& type);

private:
    void onEnable() override { fireOn(triggerTypes::onEnable); }
    void onDisable() override { fireOn(triggerTypes::onDisable); }
    void onTriggerEnter(Collider&) override { fireOn(triggerTypes::onEnter); }
    void onTriggerExit(Collider&) override { fireOn(triggerTypes::onExit); }

    void fireOn(triggerTypes condition);
};
