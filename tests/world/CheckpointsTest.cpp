#include "engine/render/Camera.h"
#include "foundation/saves/saveManager.h"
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

} // namespace
