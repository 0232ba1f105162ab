/*
 * Tests the side mission manager with its timer and rewards: the saved record, loading from
 * damaged records, the order in which steps are handed out, and which missions a random giver may
 * offer. A and Back share the progress id a, so the order of acceptance decides which of them a
 * step reaches. A finished mission pays nothing until it is applied, and the payment is read from
 * the static count in chunksManager.
 */
#include "economy/currency/chunksManager.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "story/missions/questSpawners.h"
#include "story/missions/sideMissionManager.h"
#include "story/missions/sideMissionTimer.h"
#include "story/progress/storyManager.h"
#include "support/SignedInTest.h"

using testing::ElementsAre;

class SideMissions : public SignedInTest {
protected:
    static constexpr auto key = sideMissionManager::PLAYER_PREFS_KEY_V2;

    static sideMissionManager& missions() { return *sideMissionManager::manager(); }
    static void accept(const std::string& name) { missions().addNewMission(*missions().getSpecificMission(name)); }

    void SetUp() override
    {
        load(R"(
objects:
  - components:
      sideMissionManager:
        sideMissions:
          - {name: A, progressId: a, progressNeeded: 2, rewardQuantity: 10, completedPref: aDone}
          - {name: Back, progressId: a, progressNeeded: 1, requiresReturnToNPC: true, staticPlanetOnly: true,
             rewardQuantity: 5, completedPref: backDone}
          - {name: Quiz, multipleChoiceMission: true, requiredStoryId: 3, completedPref: quizDone}
  - components: {sideMissionTimer: }
  - components: {chunksManager: }
)");
    }
};

TEST_F(SideMissions, TheRecordKeepsItsLayout)
{
    accept("Back");
    missions().updateMissionProgress("a");
    RecordSerializer expected;
    // The fold over the comma operator writes strictly from left to right, so the argument order
    // below is the layout. The type of each value matters too, since the comparison is byte for
    // byte.
    const auto write = [&](auto... values) { (expected.Serialize(values), ...); };
    write(1, 1, "Back", "", "", "", "a", "", 1, 1, true, true, false, "", "", "", "", 0, false);
    EXPECT_EQ(saveManager::GetBytes(key), expected.ByteArray());
}

TEST_F(SideMissions, LoadingKeepsOnlyWholeNamedMissionsThatAreNoQuestions)
{
    accept("Quiz");
    missions().addNewMission({});
    accept("A");
    // Measured with the question and the nameless mission accepted before A, so the length is
    // right whether or not those two take up room in the record.
    const std::size_t wholeUpToA = saveManager::GetBytes(key)->size();
    accept("Back");
    const Bytes whole = *saveManager::GetBytes(key);

    // Every possible cut is tried. Below the measured length nothing is loaded, from there to one
    // byte short of the end only A, and at full length both A and Back.
    for (std::size_t size = 1; size <= whole.size(); ++size) {
        saveManager::SetBytes(key, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        missions().LoadMissions();
        std::vector<std::string> expected{"A", "Back"};
        expected.resize(size == whole.size() ? 2 : size >= wholeUpToA ? 1 : 0);
        // An assertion, so that the first wrong length ends the test instead of each later one
        // failing as well.
        ASSERT_EQ(missions().getAllActiveMissionNames(), expected) << "cut to " << size << " bytes";
    }
    EXPECT_GT(logged("Exception caught deserializing savedMission ["), 0);
}

TEST_F(SideMissions, AStepGoesToTheEarlierMissionAndAReturnWaitsAtItsGoal)
{
    accept("A");
    accept("Back");
    // The timer runs for a mission that is neither A nor Back, and must still have stopped by the
    // time A is completed.
    sideMissionTimer::timer->startTimer(9, "other", "Other", missionTimerTrigger::endTypes::fail);
    // A needs two steps and was accepted first, so it takes both and only the second reports
    // completion. Back gets nothing yet, although one step would finish it.
    EXPECT_FALSE(missions().updateMissionProgressWithCompleteCheck("a"));
    EXPECT_TRUE(missions().updateMissionProgressWithCompleteCheck("a"));
    EXPECT_FALSE(sideMissionTimer::timer->usingTimer);

    missions().applyCompletedMission("a");
    EXPECT_EQ(chunksManager::chunks, 10);
    missions().updateMissionProgress("a");
    missions().updateMissionProgress("a");
    // With A gone, Back is the first saved mission. It needs one step and is given two, yet stays
    // at 1 until it is applied, when its 5 bring the 10 to 15.
    EXPECT_EQ(missions().getSavedMissions().at(0).currentProgress, 1);
    missions().applyCompletedMission("a");
    EXPECT_EQ(chunksManager::chunks, 15);
    EXPECT_TRUE(missions().isMissionCompleted("Back"));
}

TEST_F(SideMissions, ARandomGiverPassesOverTheDoneTheReservedAndTheEarly)
{
    // A is marked as done, Back is kept for its static planet, and Quiz needs story 3. At story 2
    // nothing is left, and at 3 Quiz is the only candidate, which makes the random choice certain.
    // The scene has no station missions, hence the second logged failure.
    saveManager::SetInt("aDone", 1);
    storyManager::storyId = 2;
    EXPECT_FALSE(missions().getRandomMission(locationType::planet));
    storyManager::storyId = 3;
    EXPECT_EQ(missions().getRandomMission(locationType::planet)->name, "Quiz");
    EXPECT_FALSE(missions().getRandomMission(locationType::station));
    EXPECT_EQ(logged("Not able to find valid side mission!"), 2);
}

TEST_F(SideMissions, TheTimerShowsMinutesOnlyAboveOne)
{
    // In the minute form, seconds are cut and padded: 75.5 gives 15 and 61 gives 01. Exactly 60
    // still uses the form with one decimal, which rounds, so 9.96 becomes 10.0.
    const std::pair<float, const char*> cases[] = {{75.5f, "1:15"}, {61, "1:01"}, {60, "60.0"}, {9.96f, "10.0"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(sideMissionTimer::formatTime(time), text);
}

TEST_F(SideMissions, ShufflingThreeNamesMovesEveryOne)
{
    // Of the six orders of three names only these two leave none in its place. A plain shuffle
    // would hit one of them a third of the time, so twenty rounds in a row leave almost no room
    // for luck.
    for (int round = 0; round < 20; ++round)
        EXPECT_THAT(shuffleNames({"a", "b", "c"}),
                    testing::AnyOf(ElementsAre("b", "c", "a"), ElementsAre("c", "a", "b")));
}
