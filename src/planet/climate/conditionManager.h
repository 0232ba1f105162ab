#pragma once

#include "game.h"

class playerHealth;

// Hurts the player on a planet that is too hot or too cold for the suit. It decides when it is enabled.
class conditionManager : public Component {
public:
    Asset<Texture> avatar;
    std::string npcName = "meow.2";
    std::string dialogue = "Conditions are too harsh! Leave this planet immediately!";
    Asset<AudioClip> dialogueSound;
    // Where the climate is that of a planet which the player is not standing on.
    std::vector<std::string> shelteredScenes{"training", "genStation"};

    // For the suit with the upgrades it has now.
    static bool isHarmful(float temperature);
    // The upgrade that the temperature's band calls for; empty where no band holds it.
    static std::string_view resistanceFor(float temperature);

    static void describe(Type<conditionManager>& type);

private:
    void onEnable() override;
    void update() override;

    Ref<playerHealth> health;
    bool badConditions = false;
    bool shownMessage = false;
    float conditionCounter = 0;
};
