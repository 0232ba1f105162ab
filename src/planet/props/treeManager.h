#pragma once

#include "game.h"
#include "planet/props/IScanVisualSerializer.h"

class customSpawn;
class questStructureNode;

// Shows one of several foliage objects, unless a quest structure or a custom object takes the tree's place.
class treeManager : public Component, public IScanVisualSerializer {
public:
    static constexpr std::uint8_t VERSION = 1;

    std::vector<Ref<SceneObject>> foliage;
    // It is moved this far up, once.
    float yOffset = -0.5f;
    bool refreshOnEnable = false;
    // Hides all foliage when enabled.
    bool forceDisable = false;
    // The scene already shows the foliage it wants.
    bool isHandCraftedSetup = false;
    Ref<questStructureNode> checkForQuest;
    Ref<customSpawn> checkForCustomSpawn;
    Color foliageColor = Color::white;
    Color trunkColor = Color::white;
    // A note for whoever authors the tree; the game does not read it.
    int debugFoliage = -1;

    Ref<SceneObject> targetFoliage;
    int livability = 0;
    int chosenFoliageIndex = -1;

    void setup();
    void randomFoliage();
    void setFoliage(int index);
    void disableAll();
    void getPlanetConditions();
    void setFoliageColor();
    void setTrunkColor();

    void serializeVisualState(RecordSerializer& a_RecordSerializer) override;
    void deserializeVisualState(RecordSerializer& a_RecordSerializer) override;

    static void describe(Type<treeManager>& type);

private:
    void onEnable() override;
    void onStart() override;

    bool givesWay() const;
    void show(int index);
    void sink();

    bool loadedFromData = false;
    // Something else has taken its place.
    bool didSetup = false;
    bool sunk = false;
};
