#pragma once

#include "foundation/records/IRecordSerializable.h"
#include "foundation/singletons/ComponentSingleton.h"

// Where a mission giver stands, and so which catalogue it draws from.
enum class locationType { planet, station };

// The side missions: their catalogues, and those that the player has accepted. The world reports progress by a
// mission's progress id; everything else names a mission by its title.
class sideMissionManager : public ComponentSingleton<sideMissionManager> {
public:
    static Ref<sideMissionManager> manager() { return Instance(); }

    static constexpr std::string_view PLAYER_PREFS_KEY_V1 = "SavedMissions";
    static constexpr std::string_view PLAYER_PREFS_KEY_V2 = "SavedMissionsV2";
    static constexpr int SAVE_VERSION = 1;

    enum class rewardType { chunks, xenite, lumite, fezium, quantium, crylogen, ferrogen, brycol, giocol, none };
    enum class TurnIn { notNeeded, notYet, ready };

    // What an accepted mission copies from the catalogue.
    struct MissionTerms {
        std::string name;
        std::string description;
        std::string completedDescription;
        std::string location;
        std::string progressId;
        std::string progressName;
        int progressNeeded = 0;
        // Offered only by a giver that names it.
        bool staticPlanetOnly = false;
        bool requiresReturnToNPC = false;
        bool multipleChoiceMission = false;
        std::string multipleChoiceQuestion;
        std::string choice1Answer;
        std::string choice2Answer;
        std::string choice3Answer;
        // From 1.
        int correctAnswer = 0;
        bool checkSpawnStructure = false;

        bool asksAtOnce() const { return multipleChoiceMission && !requiresReturnToNPC; }
    };

    struct sideMission : MissionTerms {
        int requiredStoryId = 0;
        rewardType reward = rewardType::chunks;
        int cost = 0;
        int rewardQuantity = 0;
        std::string completedPref;

        // "Chunks", "Xenite"...
        std::string rewardName() const;

        static void describe(Type<sideMission>& type);
    };

    struct savedMission : MissionTerms, IRecordSerializable {
        int currentProgress = 0;

        bool isAtGoal() const { return currentProgress >= progressNeeded; }

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    struct savedMissionData : IRecordSerializable {
        std::vector<savedMission> m_Data;

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    // Both carry the mission's name.
    using missionFailEvent = Event<const std::string&>;
    using missionSucceedEvent = Event<const std::string&>;
    static inline missionFailEvent missionFailedEvent;
    static inline missionSucceedEvent missionSucceededEvent;

    std::vector<sideMission> sideMissions;
    std::vector<sideMission> stationMissions;
    Asset<AudioClip> startedMission;
    Asset<AudioClip> completedMission;
    Asset<Texture> catFace;
    // Lets the next checked step complete a mission without the return to its giver.
    bool forceComplete = false;

    // These two warn and give null when there is none.
    const sideMission* getRandomMission(locationType type) const;
    const sideMission* getSpecificMission(const std::string& name) const;
    // The planet catalogue, then the station catalogue.
    std::vector<sideMission> getAllMissions() const;
    // In the planet catalogue.
    bool missionExists(const std::string& missionName) const;
    bool isMissionCompleted(const std::string& nme) const;

    const std::vector<savedMission>& getSavedMissions() const { return savedMissions; }
    std::vector<std::string> getAllActiveMissionNames() const;
    bool isMissionActive(const std::string& missionName) const;
    bool isMissionActiveById(const std::string& progressId) const;
    void addNewMission(const sideMission& newMission);
    // Silently. The name is a copy because the caller's may be that of the entry.
    void removeSavedMission(std::string name);

    void saveMissions() const;
    void LoadMissions();
    void deleteAllData();

    // One step for the first accepted mission with that progress id, if there is one.
    void updateMissionProgress(const std::string& id);
    // Also heeds `forceComplete`. True when the step completed the mission.
    bool updateMissionProgressWithCompleteCheck(const std::string& id);
    void applyCompletedMission(const std::string& id);
    TurnIn currentMissionNeedsNPCCompletion(const std::string& name) const;
    void setToForceComplete() { forceComplete = true; }
    // Drops it, and tells the player and the listeners.
    void failMission(std::string name);

    static void describe(Type<sideMissionManager>& type);

private:
    void onEnable() override;
    void onDisable() override;

    const sideMission* catalogued(const std::string& name) const;
    savedMission* acceptedById(const std::string& id);
    void checkForRemovableMissions();
    void OnFailEvent(const std::string& name);

    savedMission* addStep(const std::string& id);
    void complete(std::string name);
    void setCompletePref(const std::string& curName);
    void applyReward(const std::string& missionName);
    Routine delayNotifyReward(std::string result, int quantity);

    // In the order of acceptance.
    std::vector<savedMission> savedMissions;
};
