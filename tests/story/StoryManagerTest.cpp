/*
 * Checks how the story's counter moves and which scene a place on the map leads to at each step.
 * The counter is held both in the static storyManager::storyId and in the save under storyId, and
 * the tests expect the two to agree. Scene queries leave their answer in the statics planetScene
 * and usingStationStory, which are read right after the call. Messages and the banner are checked
 * through the save and fadingNotification.
 */
#include "story/progress/storyManager.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "story/progress/storyTriggers.h"
#include "support/SignedInTest.h"
#include "ui/hud/fadingNotification.h"

class StoryManager : public SignedInTest {
protected:
    static storyManager& story() { return *storyManager::story(); }

    void beginAt(int step, const std::string& moreObjects = "")
    {
        // The step has to be in the save before the table is loaded, as the manager takes its
        // counter from there.
        saveManager::SetInt("storyId", step);
        load("objects:\n  - {use: story/storyTable}\n" + moreObjects);
    }
};

TEST_F(StoryManager, TheShippedTableKeepsItsRules)
{
    beginAt(0);
    const auto& steps = story().getAllStories();
    ASSERT_EQ(steps.size(), 25u);
    // The ids must run from 0 to 24 in the order of the list, without a gap or a repeat, since id
    // grows by one with each entry.
    for (int id = 0; const auto& step : steps) {
        SCOPED_TRACE(step.questName);
        EXPECT_EQ(step.storyId, id++);
        EXPECT_TRUE(step.systemLocation);
        EXPECT_FALSE(step.questDescription.empty());
        // Queries by seed answer from the first step on it.
        if (!step.station) {
            // Steps that share a seed must therefore agree in name and temperature, or the later
            // one fails here.
            EXPECT_EQ(story().getPlanetName(step.seedReplacement), step.planetName);
            EXPECT_EQ(story().getPlanetTemp(step.seedReplacement), step.planetTemp);
        }
    }
}

TEST_F(StoryManager, APlanetLoadsItsCurrentStepOrAReplay)
{
    // The seed asked for is that of step 5 in all four rounds, so only the counter can change the
    // scene.
    const std::pair<int, const char*> scenes[] = {
        {5, "chapter2-1"}, {6, "chapter2-1"}, {7, "chapter2-1a"}, {8, "chapter2-1a"}};
    for (const auto& [step, scene] : scenes) {
        beginAt(step);
        story().setPlanetScene(story().getPlanetStory(5).seedReplacement);
        EXPECT_EQ(storyManager::planetScene, scene) << "at step " << step;
    }
    // A seed that belongs to no story planet leads to the generated scene, and it is saved as the
    // current planet's.
    story().setPlanetScene(-12345);
    EXPECT_EQ(storyManager::planetScene, "gen");
    EXPECT_EQ(saveManager::GetInt("currentPlanetSeed"), -12345);
}

TEST_F(StoryManager, AStationBelongsOnlyToItsOwnStep)
{
    // Step 4 is the station's own, 0 lies before it and 16 after it. The scene is the same in all
    // three rounds, and only the flag depends on the step.
    for (const int step : {4, 0, 16}) {
        beginAt(step);
        story().setStationScene({4999, 4999});
        EXPECT_EQ(storyManager::usingStationStory, step == 4);
        EXPECT_EQ(storyManager::planetScene, "stationVedar2");
    }
}

TEST_F(StoryManager, OnlyASilentCutsceneCanMoveTheStoryBack)
{
    beginAt(6);
    saveManager::SetInt("checkpointId", 2);
    saveManager::SetInt("replayCheckpointId", 3);
    auto& ending = make<cutsceneUpdateStory>();
    // With completion shown, going from 6 back to 2 is refused and the checkpoint stays at 2. The
    // replay checkpoint is cleared even so.
    ending.showCompletion = true;
    ending.updateStory(2);
    EXPECT_EQ(storyManager::storyId, 6);
    EXPECT_EQ(saveManager::GetInt("checkpointId"), 2);
    EXPECT_EQ(saveManager::GetInt("replayCheckpointId"), 0);

    // The silent way sets the counter to 2 and clears the checkpoint of the step that was left.
    ending.showCompletion = false;
    ending.updateStory(2);
    EXPECT_EQ(storyManager::storyId, 2);
    EXPECT_EQ(saveManager::GetInt("checkpointId"), 0);
}

TEST_F(StoryManager, LogLinesOfPastStepsStaySilent)
{
    beginAt(5, R"(
  - {name: past, components: {storyDescriptionUpdate: {triggerType: onEnable, storyId: 3, message: old}}}
  - {name: off, components: {storyDescriptionUpdate: {triggerType: onDisable, storyId: 6, message: off}}}
  - {name: gone, components: {storyDescriptionUpdate: {triggerType: onDisable, storyId: 5, message: gone}}})");
    // The counter is at 5, so the line of step 6 is still ahead and stays as silent as that of
    // step 3, which had its chance during the load. Disabling the component and deactivating its
    // object are two ways to set off onDisable.
    at("off").get<storyDescriptionUpdate>()->setEnabled(false);
    at("gone").setActive(false);
    EXPECT_FALSE(saveManager::HasKey("storyUpdate3"));
    EXPECT_FALSE(saveManager::HasKey("storyUpdate6"));
    EXPECT_EQ(saveManager::GetString("storyUpdate5"), "gone");
}

// A step may be listed more than once, as a station and a planet: each query looks for the entry of this step that
// fits, and the banner names the step's last entry.
TEST_F(StoryManager, AStepListedTwiceIsFoundByIdAndPlace)
{
    saveManager::SetInt("storyId", 1);
    load(R"(
objects:
  - {use: hud/banner}
  - components:
      storyManager:
        staticPlanets:
          - {storyId: 0, seedReplacement: 11, sceneName: zero, questName: Start}
          - {storyId: 1, station: true, systemLocation: {x: 3, y: 4}, sceneName: dock, questName: Dock}
          - {storyId: 1, seedReplacement: 11, sceneName: land, questName: Land}
          - {storyId: 2, seedReplacement: 11, sceneName: two, questName: Return}
)");
    EXPECT_TRUE(story().isStoryPlanet(11));
    // Seed 11 stands in steps 0, 1 and 2. At step 1 neither the first match, zero, nor the last,
    // two, may win, and the station's entry of step 1 must be passed over.
    story().setPlanetScene(11);
    EXPECT_EQ(storyManager::planetScene, "land");

    story().setStationScene({3, 4});
    EXPECT_TRUE(storyManager::usingStationStory);
    EXPECT_EQ(storyManager::planetScene, "dock");

    // The id given is that of the step to come, while the banner names the one just finished, step
    // 1. Its entries are Dock and Land, in this order.
    story().completedStory(2);
    step();
    EXPECT_EQ(fadingNotification::notify->bottomText->text, "Land");
}

// The story trigger's silent path works without the table too, as the menu's scenes have none.
TEST_F(StoryManager, ACutsceneMovesTheCounterWhereNoTableIs)
{
    load("objects: []");
    auto& ending = make<cutsceneUpdateStory>();
    ending.updateStory(3);
    EXPECT_EQ(storyManager::storyId, 3);
    EXPECT_EQ(saveManager::GetInt("storyId"), 3);

    // With completion shown the update needs the manager, so the counter stays at 3 and the log
    // tells why.
    ending.showCompletion = true;
    ending.updateStory(4);
    EXPECT_EQ(storyManager::storyId, 3);
    EXPECT_EQ(logged("Story manager was not available to update!"), 1);
}

// The whole story hangs on this: a trigger completes only the step after the current one, however often it is met.
TEST_F(StoryManager, ATriggerCompletesOnlyTheNextStep)
{
    beginAt(4, "  - {use: hud/banner}\n");
    saveManager::SetString("storyUpdate4", "Ask Vedar about Davud.");
    saveManager::SetString("storyUpdate5", "Find the lens.");
    auto& trigger = make<storyTrigger>();
    const struct {
        int completedId;
        bool eraseMissionUpdates;
        int counterAfter;
    } tries[] = {{5, true, 5}, {5, true, 5}, {7, true, 5}, {6, false, 6}};
    // From 4, the first try moves to 5. The second names the step already reached and the third
    // would skip 6, so both are refused. The last moves on to 6.
    for (const auto& attempt : tries) {
        // Cleared in every round, so that a 1 below can only come from this try.
        saveManager::SetInt("doWayPointAnimation", 0);
        trigger.completedId = attempt.completedId;
        trigger.eraseMissionUpdates = attempt.eraseMissionUpdates;
        const int before = storyManager::storyId;
        trigger.doComplete();
        SCOPED_TRACE(attempt.completedId);
        EXPECT_EQ(storyManager::storyId, attempt.counterAfter);
        EXPECT_EQ(saveManager::GetInt("storyId"), attempt.counterAfter);
        EXPECT_EQ(saveManager::GetInt("doWayPointAnimation"), before != attempt.counterAfter);
    }
    // These two lines come from the second and third tries. The first met the counter at 4 and so
    // reads differently.
    EXPECT_EQ(logged("current story is [5], and ID to unlock is [5]"), 1);
    EXPECT_EQ(logged("current story is [5], and ID to unlock is [7]"), 1);
    // Leaving step 4 erased its log line. That of step 5 outlives two refused tries with erasing
    // on, and then the move to 6 with erasing off.
    EXPECT_EQ(saveManager::GetString("storyUpdate4"), "");
    EXPECT_EQ(saveManager::GetString("storyUpdate5"), "Find the lens.");
    step();
    EXPECT_EQ(fadingNotification::notify->bottomText->text, story().getStoryName(5));
}
