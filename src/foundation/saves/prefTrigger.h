#pragma once

#include "game.h"

// Records one-off progress: writes an integer save key, once, at a chosen moment.
class prefTrigger : public Component {
public:
    enum class trigger { onEnable, onDisable, colliderTrigger, puzzleTrigger };

    std::string playerPref;
    int setTo = 1;
    trigger triggerType = trigger::onEnable;
    // Of the body that sets a colliderTrigger off.
    std::string triggerTag;
    // Seconds of game time.
    float delay = 0;
    bool used = false;

    void doEvent();
    void completeEvent();
    void callEvent() { fireIf(trigger::puzzleTrigger); }

    static void describe(Type<prefTrigger>& type);

private:
    void onEnable() override { fireIf(trigger::onEnable); }
    void onDisable() override { fireIf(trigger::onDisable); }
    void onTriggerEnter(Collider& other) override;

    void fireIf(trigger moment);
};
