#pragma once

#include "game.h"

// A place on the ground that may ask for one prop from the planet's pools, of a type drawn by weight.
class propManager : public Component {
public:
    // `livable` and `notLivable` take their weight from the planet.
    enum class chanceType { staticChance, livable, notLivable };

    struct prop {
        std::string type = "enemy";
        propManager::chanceType chanceType = chanceType::staticChance;
        float chance = 25;

        float weight() const;

        static void describe(Type<prop>& type);
    };

    std::vector<prop> propTypes;
    // In percent.
    float spawnPropChance = 10;
    // The pod may hop here. Any other node goes once it has had its turn.
    bool landableNode = false;
    bool parentProp = true;

    Routine delaySpawn();
    void spawnRandomObject();

    static void describe(Type<propManager>& type);

private:
    void onStart() override;

    // Null when there are no types.
    const prop* drawType() const;
};
