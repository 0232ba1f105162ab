/*
 * Runs the permission scene up to the change to the training scene, once with the permission
 * granted and once with it refused. The fixture puts an empty training scene in place first, so
 * that the change loads nothing heavy.
 */
#include "support/SignedInTest.h"

#include "engine/content/Content.h"
#include "engine/input/DeviceEvents.h"
#include "foundation/saves/saveManager.h"
#include "platform/permissions/AndroidPermissions.h"

namespace {

class AndroidPermissionsTest : public SignedInTest {
protected:
    AndroidPermissionsTest()
    {
        // An empty scene stands in for the training, wherever that is kept.
        std::string training = "training";
        // The full name matters: a file added under the bare name would not replace a training
        // scene kept in a subfolder.
        for (const std::string& name : Content::names("scenes"))
            if (name.ends_with("/training"))
                training = name;
        Content::addFile("scenes/" + training + ".yaml", "objects: []");
        loadScene("androidPermissions");
        run(2);
    }

    void submit()
    {
        // Press and release each get frames of their own, so that the scene sees both edges of the
        // key.
        for (const bool down : {true, false}) {
            DeviceEvents::key(Key::enter, down);
            step(3);
        }
    }
};

TEST_F(AndroidPermissionsTest, AGrantIsRememberedAndLeadsToTheTraining)
{
    submit();
    EXPECT_EQ(Scenes::current(), "training");
    EXPECT_EQ(saveManager::GetInt("permissionsGranted"), 1);
}

TEST_F(AndroidPermissionsTest, ARefusalUnpausesAndCostsOneMorePress)
{
    // Time is stopped by hand, so that the refusal has a pause to lift.
    Time::setScale(0);
    Scenes::find<AndroidPermissions>()->OnPermissionCallback(false);
    step();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Scenes::current(), "androidPermissions");

    // After the refusal one press leads on without asking again, and no grant is saved.
    submit();
    EXPECT_EQ(Scenes::current(), "training");
    EXPECT_EQ(logged("Granting permission..."), 0);
    EXPECT_FALSE(saveManager::HasKey("permissionsGranted"));
}

} // namespace
