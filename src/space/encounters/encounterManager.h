/*
 * Declares the encounter component and the authored data it draws on. The public calls start an
 * event or answer its question; the private routines carry it on to the reward and the end,
 * sharing `chosenEncounter` and the two flags.
 */
#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class encounterVisuals;
class starmapManager;

// The small authored events that interrupt a jump or an approach. The cat tells one, it settles itself or asks Yes or
// No, the ship gains or loses something, and the journey goes on.
class encounterManager : public ComponentSingleton<encounterManager> {
public:
    static Ref<encounterManager> manager() { return Instance(); }

    // Automatic events settle themselves; the other two say which button brings the positive
    // result.
    enum class choice { automatic, yesPositiveNoNegative, yesNegativeNoPositive };
    enum class outcome { positive, negative, random };
    enum class reward { none, addChunks, addResources, addHealth, addFuel, refillAllAmmo };
    enum class punish { none, loseChunks, loseResources, loseHealth, loseFuel };

    struct encounter {
        std::string name;
        std::string encounterText;
        std::string positiveText;
        std::string negativeText;
        choice choiceType = choice::automatic;
        // Of an automatic event.
        outcome outcomeType = outcome::positive;
        // Both sides may be authored, but an event applies just the side its result falls on.
        reward positiveReward = reward::none;
        punish negativeReward = punish::none;
        // Among the visual objects; -1 shows none.
        int visualObjectNumber = -1;

        static void describe(Type<encounter>& type);
    };

    struct resource {
        std::string resourceName;

        static void describe(Type<resource>& type);
    };

    std::vector<encounter> warpEncounters;
    std::vector<encounter> planetEncounters;
    Asset<AudioClip> rateSound;
    std::vector<resource> resources;
    Ref<SceneObject> yesButton, noButton;
    Ref<starmapManager> starmap;
    Asset<Texture> catFace;
    Asset<AudioClip> catSound;
    Ref<encounterVisuals> visualManager;

    // A copy of the picked event. The next pick overwrites it, so a second event must not start
    // while one is running.
    encounter chosenEncounter;
    // At most one of the two is left true. finishEncounter reads them to choose the way onward,
    // then clears them.
    bool warpActive = false;
    bool planetActive = false;

    void doRandomWarpEncounter() { start(delayWarpEncounter()); }
    void doRandomPlanetEncounter() { start(delayPlanetEncounter()); }
    void choseYes();
    void choseNo() { answer(false); }

    static void describe(Type<encounterManager>& type);

private:
    Routine delayWarpEncounter();
    Routine delayPlanetEncounter();
    Routine startEncounter();
    void answer(bool yes);
    void resultPositive();
    void resultNegative();
    void say(const std::string& line) const;
    // The rating prompt is recognised by this exact name, so renaming the authored event loses its
    // sound and store link.
    bool isRatingPrompt() const { return chosenEncounter.name == "Rate me!"; }
    float resultDelay() const { return chosenEncounter.choiceType == choice::automatic ? 1.5f : 0.5f; }
    Routine setChoiceState(bool state, float delay);
    Routine doPositiveReward(float delay);
    Routine doNegativeReward(float delay);
    Routine takeHullDamage();
    Routine finishEncounter();
};
