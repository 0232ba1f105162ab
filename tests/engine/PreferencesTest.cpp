/*
 * Checks that stored values survive restarts, damaged files, a full disk and a killed process.
 * Some tests go through Preferences and restart the engine; others open a Store on the same folder
 * to see what is really on disk. Faults are made by spoiling the save files, by replacing SQLite's
 * write call for the whole process, or by killing a forked child.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/Store.h"
#include "support/EngineTest.h"
#include "support/RefusedThreads.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Lets that many of SQLite's writes through, and fails the rest as a full disk does.
class FullDisk {
public:
    explicit FullDisk(int writesLeft)
    {
        left = writesLeft;
        vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write));
    }

    ~FullDisk() { vfs->xSetSystemCall(vfs, "pwrite64", nullptr); }

    bool wasReached() const { return left < 0; }

private:
    static ssize_t write(int file, const void* data, std::size_t size, off64_t offset)
    {
        errno = ENOSPC;
        // With two writes left, the counter goes 1, 0, -1 and the third write fails. It stays
        // below zero from then on, so later writes fail too and wasReached() can tell that one was
        // refused.
        return --left < 0 ? -1 : pwrite64(file, data, size, offset);
    }

    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // Static because SQLite takes a plain function, which has no object to read from; two disks at
    // once would share this count.
    static inline int left = 0;
};

// Enough values for several pages, which all tell the generation they belong to.
StoredValues generation(int number)
{
    StoredValues values{{"generation", number}};
    // Keys shift with the number: 1 fills key1 to key20, 2 fills key2 to key21. A mixture of the
    // two therefore differs in its keys as well as in its values.
    for (int i = 0; i < 20; ++i)
        values[fmt::format("key{}", i + number % 3)] = fmt::format("{:>800}", number);
    return values;
}

void fill(Store& store, int number)
{
    // Without this, key1 of generation 1 would stay behind under generation 2.
    store.removeAll();
    for (const auto& [key, value] : generation(number))
        store.set(key, value);
}

struct PreferencesTest : EngineTest {
    std::string saveFile = userFolder + "/save.db";
};

TEST_F(PreferencesTest, KeepsOneValueOfOneKindAcrossAStop)
{
    // The length is spelled out because the zero byte would otherwise end the string after four
    // characters.
    const std::string awkward("it's\0\xff'); DROP TABLE preferences; --", 36);
    Preferences::setString("count", "replaced");
    Preferences::setInt("count", -7);
    Preferences::setFloat("whole", 3);
    Preferences::setFloat("nan", NAN);
    Preferences::setString(awkward, awkward);
    Preferences::setString("digits", "12");
    Preferences::setString("empty", "");
    Preferences::setInt("gone", 1);
    EXPECT_TRUE(Preferences::save());
    Preferences::remove("gone");
    restart();

    EXPECT_EQ(Preferences::getInt("count"), -7);
    EXPECT_EQ(Preferences::getString("count", "none"), "none");
    EXPECT_EQ(Preferences::getFloat("whole"), 3);
    EXPECT_EQ(Preferences::getInt("whole", 9), 9);
    EXPECT_TRUE(std::isnan(Preferences::getFloat("nan")));
    EXPECT_EQ(Preferences::getString(awkward), awkward);
    EXPECT_EQ(Preferences::getString("digits"), "12");
    EXPECT_EQ(Preferences::getString("empty", "none"), "");
    EXPECT_FALSE(Preferences::has("gone"));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed)
{
    fill(Store::current(), 1);
    Preferences::save();
    const std::function<void()> damages[] = {[&] { std::ofstream(saveFile) << "not a database"; },
                                             [&] { fs::resize_file(saveFile, fs::file_size(saveFile) / 2); },
                                             [&] { std::fstream(saveFile).seekp(4096) << std::string(4096, 'x'); },
                                             [&] { fs::resize_file(saveFile, 0); }, [&] { fs::remove(saveFile); }};
    for (const auto& damage : damages) {
        damage();
        restart();
        // The second damage asks for the file's size, which throws if the file is missing, so the
        // restart before it must also have put a save back in place.
        EXPECT_TRUE(Store::current().values() == generation(1));
    }
    EXPECT_EQ(logged("last good copy"), 5);
    EXPECT_EQ(fs::file_size(saveFile + ".damaged-1"), 14u);
    EXPECT_TRUE(fs::exists(saveFile + ".damaged-3"));
}

TEST_F(PreferencesTest, SavesAgainAfterBothCopiesWereDamagedWhileItRan)
{
    Preferences::setInt("chunks", 1);
    Preferences::save();
    for (const char* name : {"/save.db", "/save.backup.db"})
        std::ofstream(userFolder + name) << "not a database";
    Preferences::setInt("chunks", 2);
    restart();
    EXPECT_EQ(Preferences::getInt("chunks"), 2);
    EXPECT_EQ(logged("The damaged save is kept"), 2);
}

TEST_F(PreferencesTest, ASaveThatItsHeaderForbidsToWriteIsSetAsideAndWrittenAfresh)
{
    Preferences::setInt("chunks", 1);
    Preferences::save();
    // The byte that names the newest format allowed to write the file, as a fuzzed save had it.
    std::fstream(saveFile, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put(6);
    restart();
    Preferences::setInt("storyId", 2);
    // The damaged header still allows reading, so chunks is known; this save has to write it along
    // with storyId into a fresh file.
    EXPECT_TRUE(Preferences::save());
    restart();
    EXPECT_EQ(Preferences::getInt("chunks"), 1);
    EXPECT_EQ(Preferences::getInt("storyId"), 2);
    EXPECT_EQ(logged("The damaged save is kept"), 1);
}

TEST_F(PreferencesTest, AFullDiskAtAnyWriteKeepsTheOldSave)
{
    int refused = 0;
    bool reached = true;
    // Zero refuses the first write, one the second, and so on until a save finishes before its
    // writes run out.
    for (int writes = 0; reached; ++writes) {
        Store store(userFolder);
        fill(store, 1);
        ASSERT_TRUE(store.save());
        fill(store, 2);
        std::optional<FullDisk> disk(writes);
        const bool saved = store.save();
        reached = disk->wasReached();
        disk.reset();
        refused += !saved;
        ASSERT_TRUE(Store(userFolder).values() == generation(saved ? 2 : 1)) << "after " << writes << " writes";
    }
    EXPECT_GT(refused, 10);
    EXPECT_GE(logged("Cannot write the save"), refused);
    EXPECT_EQ(logged("damaged"), 0);
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgain)
{
    Preferences::setInt("chunks", 5);
    {
        const FullDisk disk(0);
        EXPECT_FALSE(Preferences::save());
        run(6);
        // One message comes from the save above, the other from a single retry during the six
        // seconds.
        EXPECT_EQ(logged("Cannot write the save"), 2);
    }
    run(5);
    EXPECT_EQ(Store(userFolder).values().count("chunks"), 1u);
}

TEST_F(PreferencesTest, ASaveInTheBackgroundReportsOnALaterFrameAndKeepsWhatChangedMeanwhile)
{
    Preferences::setInt("chunks", 1);
    {
        const FullDisk disk(0);
        Preferences::saveInBackground();
        Preferences::setInt("chunks", 2);
        // The write happens on another thread, so the full disk has to stay until the failure is
        // reported.
        ASSERT_TRUE(stepUntil([&] { return logged("Cannot write the save") == 1; }));
    }
    run(6);
    EXPECT_EQ(std::get<int>(Store(userFolder).values().at("chunks")), 2);

    Preferences::setInt("chunks", 3);
    Preferences::saveInBackground();
    Preferences::setInt("chunks", 4);
    Preferences::saveInBackground();
    restart();
    EXPECT_EQ(Preferences::getInt("chunks"), 4);
    EXPECT_EQ(logged("Cannot write the save"), 1);
}

TEST_F(PreferencesTest, ASaveInTheBackgroundIsWrittenAtOnceWhenNoThreadCanBeStarted)
{
    Preferences::setInt("chunks", 1);
    {
        const RefusedThreads refused;
        EXPECT_NO_THROW(Preferences::saveInBackground());
    }
    // Read before another frame has run: the value was on disk by the time the call returned.
    EXPECT_EQ(std::get<int>(Store(userFolder).values().at("chunks")), 1);
    run(1);
    Preferences::setInt("chunks", 2);
    Preferences::saveInBackground();
    Preferences::finishSaving();
    EXPECT_EQ(std::get<int>(Store(userFolder).values().at("chunks")), 2);
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesAWholeSave)
{
    fill(Store::current(), 0);
    Preferences::save();
    std::minstd_rand random;
    int last = 0;
    int interrupted = 0;
    for (int round = 0; round < 60 || (interrupted < 5 && round < 1000); ++round) {
        const pid_t saver = fork();
        // A failed fork must end the test here, since kill() with -1 would signal every process it
        // is allowed to reach.
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child counts on in its own copy of `last` and leaves this loop only by being
            // killed.
            for (Store store(userFolder);; store.save())
                fill(store, ++last);
        }
        usleep(random() % 20'000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // SQLite keeps this journal while a transaction is being written. The check comes before a
        // Store opens the file, as that may roll the change back and delete the journal.
        interrupted += fs::exists(saveFile + "-journal");

        const StoredValues found = Store(userFolder).values();
        const int number = std::get<int>(found.at("generation"));
        ASSERT_TRUE(found == generation(number));
        // If 4 was found last, the next child starts at 5; killed while saving 7, it leaves 6 or
        // 7, and never anything older than 4.
        ASSERT_GE(number, last);
        last = number;
    }
    EXPECT_GE(interrupted, 5);
    EXPECT_EQ(logged("Cannot read the save"), 0);
}

} // namespace
