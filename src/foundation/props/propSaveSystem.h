#pragma once

#include "foundation/props/propId.h"

// Remembers, for every planet visited, which of its props were scanned or destroyed: a planet is built afresh from
// its seed on every visit.
class propSaveSystem : public Component {
public:
    static constexpr std::string_view PLAYER_PREFS_KEY_V1 = "PlanetProps";
    static constexpr std::string_view PLAYER_PREFS_KEY_V2 = "PlanetPropsV2";
    static constexpr int SAVE_VERSION = 1;

    struct planetProps : IRecordSerializable {
        int planetSeed = 0;
        std::vector<propId::propStats> allPropStats;

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    struct planetPropsSaveData : IRecordSerializable {
        std::vector<planetProps> m_Data;

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    // The first one enabled.
    static inline Ref<propSaveSystem> sys;

    int currentSeed = 0;
    // The last number given out.
    int idCount = 0;
    // Whether the current scene's planet has been set up.
    bool inited = false;
    std::vector<propId::propStats> currentPropStats;
    std::vector<planetProps> allProps;

    // Before the planet's first prop is placed.
    void newPlanetSetup(int seed);
    // Gives the object the next number, and the flags saved under it.
    void setupProp(SceneObject& target);
    void updateProp(const propId::propStats& changed);
    bool checkPlanetExists(int seed) const;
    void deleteSave();

    static void describe(Type<propSaveSystem>& type);

private:
    void onCreate() override;
    void onEnable() override;

    void loadAllData();
    void loadCurrentPlanet();
    void saveAllData();
};
