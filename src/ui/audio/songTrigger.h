#pragma once

#include "game.h"

// Starts one particular song when something enters its volume, or when it is enabled.
class songTrigger : public Component {
public:
    enum class songTriggerTypes { triggerOnEnter, onEnable };

    songTriggerTypes songTriggerType = songTriggerTypes::triggerOnEnter;
    std::string triggerTag = "Player";
    Asset<AudioClip> specificSong;
    bool oneTimeUse = true;

    static void describe(Type<songTrigger>& type);

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

    void activate();

    bool used = false;
};
