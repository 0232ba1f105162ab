/*
 * Checks the life cycle that the platform managers share: modules are registered, initialised when
 * the root manager starts, updated and shut down. StoryModule appends a mark to a global string at
 * each stage, so that the expected string gives the exact order. The last test applies the same
 * rules to storage requests.
 */
#include "platform/managers/RootConsoleManager.h"
#include "platform/storage/StorageManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Shared by modules, callbacks and listeners alike, and therefore emptied before each test by the
// fixture's constructor.
std::string story;

struct StoryModule : IRootConsoleModule {
    // The optional step runs inside Initialise(), which lets a test call the manager in the middle
    // of its own start-up.
    explicit StoryModule(std::string given, std::function<void()> step = {}) : name(given), whenInitialised(step) {}

    void Initialise(Component&) override
    {
        story += "+" + name;
        if (whenInitialised)
            whenInitialised();
    }

    void UpdateLoop() override { story += "."; }
    void Shutdown() override { story += "-" + name; }

    std::string name;
    std::function<void()> whenInitialised;
};

struct StoryManager : ModularManagerBase<StoryManager, IRootConsoleModule> {};

struct ModularManagerTest : EngineTest {
    ModularManagerTest() { story.clear(); }
};

TEST_F(ModularManagerTest, EachModuleIsInitialisedOnceAndShutDownInOrder)
{
    StoryManager& manager = *StoryManager::Instance();
    // Registers "b" while the manager is still going through its modules to initialise them, so
    // the list grows during the walk.
    const auto addAnother = [&] { manager.RegisterNewModule(std::make_unique<StoryModule>("b")); };
    manager.RegisterNewModule(std::make_unique<StoryModule>("a", addAnother));
    manager.FireOnInitialisedOrNow([] { story += "!"; });
    // An empty callback must be accepted and skipped.
    manager.FireOnInitialisedOrNow({});
    EXPECT_EQ(story, "");
    step();
    // The manager has started already, so this call must not initialise anything again.
    manager.Initialise();
    manager.RegisterNewModule(std::make_unique<StoryModule>("c"));
    manager.FireOnInitialisedOrNow([] { story += "?"; });
    EXPECT_EQ(manager.GetModuleOfType<StoryModule>()->name, "a");
    manager.object().destroy();
    step();
    // "!" waits until "b", the late addition, is ready too. "c" and "?" come after the start and
    // are served at once. Destroying the object shuts the modules down in the order of
    // registration.
    EXPECT_EQ(story, "+a+b!+c?-a-b-c");
}

TEST_F(ModularManagerTest, TheRootInitialisesItselfThenTheQueueAndLaterManagersAtOnce)
{
    // Created before the root manager, yet it has to wait in the queue until the root has
    // initialised itself.
    StoryManager::Instance();
    RootConsoleManager::Instance()->RegisterNewModule(std::make_unique<StoryModule>("root"));
    step(2);
    // The root is running by now, so this manager starts without another frame, as the log read
    // below shows.
    StorageManager::Instance();
    std::vector<std::string> order;
    for (const Log::Line& line : logLines)
        if (line.text.starts_with("Initialising Modular Manager ["))
            order.push_back(line.text.substr(line.text.find('[')));
    EXPECT_THAT(order, ElementsAre("[RootConsoleManager]. Have a total of 1 modules.",
                                   "[StoryManager]. Have a total of 0 modules.",
                                   "[StorageManager]. Have a total of 0 modules."));
    EXPECT_EQ(logged("Module to register for platform [Unknown] is null for manager [StorageManager]."), 1);
    // One dot for each of the two frames.
    EXPECT_EQ(story, "+root..");

    EXPECT_TRUE(RootConsoleManager::Instance()->ConsoleManagerConfig().m_Xbox_UseMultiplayer);
    RootConsoleManager::Instance()->ConsoleManagerConfig();
    // Asked twice, the missing configuration is reported once, and defaults are handed out in its
    // place.
    EXPECT_EQ(logged("Console Manager Config is null!"), 1);
}

TEST_F(ModularManagerTest, StorageAnswersOnceAndRaisesItsEventsOnlyForAModule)
{
    StorageManager& storage = *StorageManager::Instance();
    storage.OnStorageLoadedForUser.add([](auto, bool, auto&) { story += "L"; });
    storage.OnStorageSavedForUser.add([](auto, bool, auto& block) { story += block == Bytes{7} ? "S" : "?"; });
    const auto loadAndSave = [&] {
        storage.LoadStorageForUser(nullptr, [](bool success, auto&) { story += success ? "+" : "-"; });
        storage.SaveStorageForUser(nullptr, Bytes{7}, [](bool success) { story += success ? "+" : "-"; });
        // A load without a callback must still raise the loaded event if there is a module.
        storage.LoadStorageForUser(nullptr, {});
    };
    loadAndSave();
    storage.RegisterNewModule(storage.GetModuleForPlatform(SupportedModulePlatforms::Editor));
    loadAndSave();
    // Without a module, load and save each answer "-" and raise no event. With one, each answers
    // "+" before its event, "L" or "S", and the load without a callback adds the last "L".
    EXPECT_EQ(story, "--+L+SL");
}

} // namespace
