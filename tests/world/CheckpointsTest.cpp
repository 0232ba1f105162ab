#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "story/progress/storyManager.h"
#include "support/SignedInTest.h"

namespace {

class CheckpointsTest : public SignedInTest {};

// A scene shown or tried on its own has neither the player nor the screen fader, and the pod that holds the saved
// number still plays its waking through to the end.
TEST_F(CheckpointsTest, APodWakesInASceneWithoutThePlayer)
{
    saveManager::SetInt("checkpointId", 2);
    load("objects: [{name: pod, use: world/cryopod, with: {number: 2}}]");
    run(5);
    EXPECT_FALSE(at("pod/camera").get<Camera>()->isEnabled());
    EXPECT_EQ(logged("MOVED PLAYER TO CHECKPOINT"), 1);
}

// Waking in a pod only holds the player still; her gun stays out, and she is free when the pod has let her out.
TEST_F(CheckpointsTest, APodWakesThePlayerWithHerGunInHand)
{
    instantiate(*Template::named("player/Player")).keepAcrossLoads();
    saveManager::SetInt("checkpointId", 2);
    load("objects: [{name: pod, use: world/cryopod, with: {number: 2}}]");
    run(1);
    const SceneObject& rig = *playerControls::player->find("head/Main Camera/weaponMount/hand/aim/rig");
    EXPECT_TRUE(rig.isActiveSelf());
    EXPECT_FALSE(playerControls::canMove);
    run(3);
    EXPECT_TRUE(rig.isActiveSelf() && playerControls::canMove);
}

// Checkpoints at x = 10, 20, ... and a body tagged as the player that can be put into their volumes.
class CheckpointEntries : public SignedInTest {
protected:
    struct Mark {
        int storyId;
        int number;
        bool ordered = false;
    };

    // `file`: the scene's path in the scenes folder.
    void loadWith(const std::vector<Mark>& marks, const std::string& file = "test")
    {
        std::string yaml = "objects:\n  - {name: visitor, tag: Player, at: [0, 0, -50], components: {SphereCollider: "
                           "{radius: 0.5}, RigidBody: {kinematic: true}}}\n";
        for (const Mark& mark : marks)
            yaml +=
                fmt::format("  - {{name: c{}, at: [{}, 0, 0], components: {{BoxCollider: {{size: 2, trigger: true}}, "
                            "checkpointTrigger: {{storyId: {}, checkpointId: {}, requireSpecificOrder: {}}}}}}}\n",
                            mark.number, 10 * mark.number, mark.storyId, mark.number, mark.ordered);
        Content::addFile("scenes/" + file + ".yaml", yaml);
        loadScene(file.substr(file.rfind('/') + 1));
    }

    void enter(int number)
    {
        at("visitor").setPosition({10.f * number, 0, 0});
        run(0.1);
        at("visitor").setPosition({0, 0, -50});
        run(0.1);
    }

    static std::pair<int, int> saved()
    {
        return {saveManager::GetInt("checkpointId"), saveManager::GetInt("replayCheckpointId")};
    }
};

// The story step that a checkpoint belongs to, against the counter, picks the key it saves to, and whether it saves;
// nothing is saved in the first 2 seconds.
TEST_F(CheckpointEntries, TheStoryStepPicksTheKeyAndWhetherItSaves)
{
    const struct {
        int counter;
        std::pair<int, int> entered;
    } cases[]{{3, {1, 0}}, {5, {0, 1}}, {2, {0, 0}}};
    for (const auto& [counter, entered] : cases) {
        saveManager::SetInt("checkpointId", 0);
        saveManager::SetInt("replayCheckpointId", 0);
        storyManager::storyId = counter;
        loadWith({{3, 1}});
        enter(1);
        EXPECT_EQ(saved(), std::pair(0, 0)) << counter;
        run(2);
        enter(1);
        EXPECT_EQ(saved(), entered) << counter;
    }
    // A later step's checkpoint takes the player once the story has reached its step, in the same visit.
    storyManager::storyId = 3;
    enter(1);
    EXPECT_EQ(saved(), std::pair(1, 0));
    EXPECT_EQ(logged("Player entered checkpoint!"), 4);
}

TEST_F(CheckpointEntries, InOrderEachWaitsForTheOneBeforeAndALoadRestoresTheLastOne)
{
    storyManager::storyId = 1;
    loadWith({{1, 1, true}, {1, 2, true}, {1, 3, true}});
    run(2.1);
    for (const auto& [number, savedNumber] : {std::pair{2, 0}, {1, 1}, {2, 2}, {1, 2}}) {
        enter(number);
        EXPECT_EQ(saveManager::GetInt("checkpointId"), savedNumber) << number;
    }

    // Loaded again, the saved one restores, it and those below it are spent, and the next one waits.
    loadWith({{1, 1}, {1, 2}, {1, 3}});
    run(2.1);
    EXPECT_EQ(logged("MOVED PLAYER TO CHECKPOINT"), 1);
    enter(1);
    enter(2);
    EXPECT_EQ(saveManager::GetInt("checkpointId"), 2);
    enter(3);
    EXPECT_EQ(saveManager::GetInt("checkpointId"), 3);
}

TEST_F(CheckpointEntries, NoneSavesOrRestoresInTheTraining)
{
    storyManager::storyId = 1;
    saveManager::SetInt("checkpointId", 1);
    loadWith({{1, 1}, {1, 2}}, "story/training");
    run(2.1);
    enter(2);
    EXPECT_EQ(saveManager::GetInt("checkpointId"), 1);
    EXPECT_EQ(logged("MOVED PLAYER TO CHECKPOINT"), 0);
}

} // namespace
