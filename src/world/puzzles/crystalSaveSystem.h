#pragma once

#include "game.h"

// Remembers which crystals of a puzzle have been placed, and puts them back in their slots when the scene starts.
class crystalSaveSystem : public Component {
public:
    struct crystalObject {
        std::vector<Ref<SceneObject>> deactivate;
        Ref<SceneObject> realCrystal;
        // The still one in the slot.
        Ref<SceneObject> standinCrystal;
        std::string savePref;

        static void describe(Type<crystalObject>& type);
    };

    std::vector<crystalObject> crystals;
    // Destroyed when the scene starts with all of them placed.
    Ref<SceneObject> destroyAlreadyCompleted;

    // From 0.
    void crystalPlaced(int num);

    static void describe(Type<crystalSaveSystem>& type);

private:
    void onStart() override { checkSaveProgress(); }

    void checkSaveProgress();
    void applySaveUpdate(int num);
};

// A slot. It reports its crystal when it appears or, with `useEvent`, when it is activated.
class crystalTrigger : public Component {
public:
    // From 1.
    int crystalNum = 0;
    Ref<crystalSaveSystem> crystalSaveSys;
    bool useEvent = false;

    void callEvent() { reportIf(useEvent); }

    static void describe(Type<crystalTrigger>& type);

private:
    void onEnable() override { reportIf(!useEvent); }

    void reportIf(bool placed);
};
