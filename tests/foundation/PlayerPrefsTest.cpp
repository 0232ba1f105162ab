/*
 * Checks the preference stores through their common interface and then one by one: the byte form
 * of the in-memory store, the encrypted store's handling of forged entries, and the combined
 * store's move from plain to encrypted values. The per-user and encrypted stores both write to the
 * engine's Preferences, which the tests read and change directly to get beneath them.
 */
#include "engine/content/Content.h"
#include "engine/storage/Preferences.h"
#include "foundation/prefs/CombinedPlayerPrefs.h"
#include "foundation/prefs/InMemoryPlayerPrefs.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "foundation/records/RecordSerializer.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct PlayerPrefsTest : EngineTest {
    // The in-memory store and the per-user prefix are the process's, and outlast an engine.
    PlayerPrefsTest()
    {
        InMemoryPlayerPrefs::DeleteAll();
        UniqueUserPlayerPrefs::ClearKeyPrefix();
    }
};

TEST_F(PlayerPrefsTest, EveryStoreKeepsEveryKind)
{
    EnginePlayerPrefs plain;
    UniqueUserPlayerPrefs perUser;
    InMemoryPlayerPrefs inMemory;
    SecurePlayerPrefs secure;
    // The prefix keeps the per-user entries apart from plain ones of the same name: i is stored as
    // p1_i.
    UniqueUserPlayerPrefs::SetKeyPrefix("p1_");
    for (IPlayerPrefs* store : std::initializer_list<IPlayerPrefs*>{&plain, &perUser, &inMemory, &secure}) {
        // The stores before this one have already set i, so getting the fallback also shows that
        // none sees another's entry.
        EXPECT_EQ(store->_GetInt("i", 7), 7);
        store->_SetInt("i", -42);
        // This value needs eight significant digits; text with the usual six would bring back
        // 1234.57.
        store->_SetFloat("f", 1234.5677f);
        store->_SetString("s", "caf\u00e9");
        store->_SetBytes("b", Bytes{0, 255, 3, 4});
        EXPECT_EQ(store->_GetInt("i", 7), -42);
        EXPECT_EQ(store->_GetFloat("f"), 1234.5677f);
        EXPECT_EQ(store->_GetString("s"), "caf\u00e9");
        EXPECT_EQ(store->_GetBytes("b"), (Bytes{0, 255, 3, 4}));
        store->_DeleteKey("b");
        EXPECT_FALSE(store->_HasKey("b"));
    }
    EXPECT_EQ(Preferences::getInt("p1_i"), -42);
    EXPECT_FALSE(EnginePlayerPrefs::canUseCloud("p2musicVolume"));
    EXPECT_TRUE(EnginePlayerPrefs::canUseCloud("chunks"));
}

TEST_F(PlayerPrefsTest, TheInMemoryStoreTravelsAsBytes)
{
    using Memory = InMemoryPlayerPrefs;
    const auto written = [] {
        RecordSerializer writer;
        Memory::SerializePlayerPrefs(writer);
        return writer.ByteArray();
    };
    const auto restore = [](Bytes bytes) {
        RecordSerializer reader(std::move(bytes));
        Memory::DeserializePlayerPrefs(reader);
    };
    Memory::SetInt("ab", 7);
    // The record begins with its version, which is why the lines further down change bytes[0] to
    // pose as another one.
    EXPECT_EQ(written(),
              (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Memory::SetString("ab", "text");
    Memory::SetBytes("none", std::nullopt);
    Bytes bytes = written();
    // Restoring from no bytes at all empties the store and does not throw.
    restore({});
    EXPECT_FALSE(Memory::HasKey("ab"));
    restore(bytes);
    EXPECT_EQ(written(), bytes);

    // Read as version 1, the same bytes still give the text, but the entry whose bytes are null is
    // not restored.
    bytes[0] = 1;
    restore(bytes);
    EXPECT_TRUE(Memory::GetString("ab") == "text" && !Memory::HasKey("none"));
    bytes[0] = 3;
    // The cut record runs out while being read. The store must keep its earlier content and not be
    // left half filled.
    bytes.resize(20);
    EXPECT_THROW(restore(bytes), std::out_of_range);
    EXPECT_EQ(logged("serialized version of [3]."), 1);
    EXPECT_EQ(Memory::GetString("ab"), "text");
}

TEST_F(PlayerPrefsTest, TheEncryptedStoreNoticesTamperingAndLogsNoValue)
{
    // Both were worked out with the openssl command.
    const std::string key = "oOaqP1EJ3BW0ifYosvAQKA==";
    SecurePlayerPrefs::SetInt("chunks", 42);
    EXPECT_THAT(Preferences::keys(), ElementsAre(key));
    EXPECT_EQ(Preferences::getString(key), "3FfQW9PjOSo=");

    // The first forgery decrypts but lacks the prefix, the second is no valid Base64, and the
    // third is valid but yields 6 bytes, no whole cipher block. The last two fail to decrypt and
    // are then reported for the prefix as well, hence 2 and 3 messages.
    for (const std::string& forged :
         {SecurePlayerPrefs::Encrypt("secret"), std::string("secret"), std::string("secretAA")}) {
        Preferences::setString(key, forged);
        // A damaged entry gives 0 and not the caller's fallback, which is for a missing one.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("chunks", 7), 0);
    }
    EXPECT_EQ(logged("does not start with the correct prefix!"), 3);
    EXPECT_EQ(logged("Error decrypting string"), 2);
    EXPECT_EQ(logged("secret"), 0);
}

TEST_F(PlayerPrefsTest, TheKeyIsReadAgainOnceTheContentChanges)
{
    const std::string shipped = SecurePlayerPrefs::ENCRYPTION_KEY();
    // Replacing the file must make an already read key stale; the restart then brings back the
    // shipped content and its key.
    Content::addFile("services.yaml",
                     "{encryptionKey: other, assetBundleUrl: '', assetBundleTimeout: 1, storePage: ''}");
    EXPECT_EQ(SecurePlayerPrefs::ENCRYPTION_KEY(), "other");
    restart();
    EXPECT_EQ(SecurePlayerPrefs::ENCRYPTION_KEY(), shipped);
}

TEST_F(PlayerPrefsTest, TheCombinedStoreReadsPlainValuesAndWritesEncryptedOnes)
{
    using namespace CombinedPlayerPrefs;
    // With no plain value there is nothing to copy, and no entry may be made, or the fallback of 9
    // would be lost.
    SynchroniseInt("k");
    EXPECT_EQ(GetInt("k", 9), 9);
    Preferences::setInt("k", 5);
    SynchroniseInt("k");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("k"), 5);
    SetInt("k", 6);
    EXPECT_EQ(GetInt("k"), 6);
    // Writing leaves the plain value as it was; the encrypted one is found first. Deleting must
    // therefore remove both, or the old 5 would show again.
    EXPECT_EQ(Preferences::getInt("k"), 5);
    DeleteKey("k");
    EXPECT_TRUE(Preferences::keys().empty());
}

} // namespace
