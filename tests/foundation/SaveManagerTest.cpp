/*
 * Checks when and for whom saveManager's writes reach storage, and what its calls do without a
 * user or with damaged data. The fixture turns auto-save off, sets its wait to 5 seconds and notes
 * the moment of each save, so that a test can compare its writes with the saves that followed.
 * Other tests restart the engine, change the user or register a storage module, then look at what
 * was kept or handed over.
 */
#include "foundation/saves/saveManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Store.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "platform/storage/StorageManager.h"
#include "support/SignedInTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

auto about(float seconds)
{
    return FloatNear(seconds, 0.04f);
}

struct SaveManagerTest : SignedInTest {
    SaveManagerTest()
    {
        // The store's switch is the process's, and outlasts an engine.
        LocalPlayerPrefs::DisableAutoSave();
        LocalPlayerPrefs::SetAutoSaveTime(5);
        // Real time is measured from here, because one test sets the time scale to 0 and still
        // expects a save.
        listen(LocalPlayerPrefs::OnLocalPlayerPrefsSaved,
               [this, begin = Time::realNow()] { saves.push_back(Time::realNow() - begin); });
    }

    // When each happened.
    std::vector<float> saves;
};

TEST_F(SaveManagerTest, WritesAreSavedTogetherFiveSecondsAfterTheFirstEvenWhilePaused)
{
    LocalPlayerPrefs::EnableAutoSave();
    Time::setScale(0);
    saveManager::SetInt("a", 1);
    run(2);
    saveManager::SetFloat("b", 2);
    run(2.9);
    // Written at 4.9 seconds, this still joins the save at 5. Waits of their own for the later
    // writes would have added saves at 7 and 9.9, within the 11.9 seconds that run.
    saveManager::SetString("c", "3");
    EXPECT_TRUE(Store(userFolder).values().empty());
    run(7);
    EXPECT_THAT(saves, ElementsAre(about(5)));
    Preferences::finishSaving();
    EXPECT_EQ(Store(userFolder).values().size(), 3u);
}

TEST_F(SaveManagerTest, TheWaitFollowsTheAutoSaveSwitch)
{
    saveManager::SetInt("a", 1);
    run(10);
    LocalPlayerPrefs::EnableAutoSave();
    run(2);
    saveManager::Save();
    // This happens at 12 seconds, and no save follows at 17: a deletion starts no wait.
    saveManager::DeleteKey("a");
    run(8);
    saveManager::SetInt("a", 2);
    // The write at 20 keeps the 5 seconds it began with and is saved at 25, although the time is
    // now 0 and the switch goes off.
    LocalPlayerPrefs::SetAutoSaveTime(0);
    LocalPlayerPrefs::DisableAutoSave();
    run(10);
    LocalPlayerPrefs::EnableAutoSave();
    // With a wait of 0 each write saves at once, even one that repeats the value, hence 30 twice.
    saveManager::SetInt("a", 3);
    saveManager::SetInt("a", 3);
    EXPECT_THAT(saves, ElementsAre(about(12), about(25), about(30), about(30)));
}

TEST_F(SaveManagerTest, QuittingKeepsTheLastWritesAndDeletions)
{
    saveManager::SetInt("old", 1);
    saveManager::Save();
    saveManager::DeleteKey("old");
    saveManager::SetInt("chunks", 40);
    restart();
    EXPECT_THAT(Preferences::keys(), ElementsAre("chunks"));
}

TEST_F(SaveManagerTest, UseWithoutAUserIsReportedAndStillDone)
{
    saveManager::SetInt("storyId", 3);
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    // The deletion is done without a report: the two counted below come from SetFloat and GetInt.
    saveManager::DeleteKey("other");
    saveManager::SetFloat("shipFuel", 100);
    EXPECT_EQ(saveManager::GetInt("storyId"), 3);
    EXPECT_EQ(logged("called before save data was ready."), 2);
    EXPECT_EQ(logged("saveManager.SetFloat(shipFuel, 100) called"), 1);
    EXPECT_EQ(logged("saveManager.GetInt(storyId) called"), 1);
    EXPECT_EQ(Preferences::getFloat("shipFuel"), 100);
}

TEST_F(SaveManagerTest, EverySaveIsHandedOverForTheLastUser)
{
    std::vector<std::string> handedOver;
    StorageManager::Instance()->RegisterNewModule(std::make_unique<EditorStorageModule>());
    StorageManager::Instance()->OnStorageSavedForUser.add([&](ConsoleUser user, bool, const auto& block) {
        handedOver.push_back(user->UserUniqueID());
        EXPECT_EQ(block, Bytes{});
    });
    saveManager::Save();
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    saveManager::Save();
    EXPECT_THAT(handedOver, ElementsAre("Dummy_0", "Dummy_0"));
}

TEST_F(SaveManagerTest, BytesAreStoredAsBase64AndDamagedTextReadsAsNone)
{
    saveManager::SetBytes("k", Bytes{1, 2, 3});
    // Writing no value leaves the key as it was. Bytes 1, 2, 3 split into the six-bit groups 0,
    // 16, 8, 3, which Base64 writes as A, Q, I, D.
    saveManager::SetBytes("k", std::nullopt);
    EXPECT_EQ(saveManager::GetString("k"), "AQID");
    EXPECT_EQ(saveManager::GetBytes("k"), (Bytes{1, 2, 3}));
    saveManager::SetBytes("k", Bytes{});
    EXPECT_TRUE(saveManager::HasKey("k") && !saveManager::GetBytes("k"));
    saveManager::SetString("k", "not Base64!");
    EXPECT_FALSE(saveManager::GetBytes("k"));
    EXPECT_EQ(logged("Cannot read the saved bytes of [k]"), 1);
}

} // namespace
