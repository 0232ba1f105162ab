/*
 * Exercises the smaller platform services: presence, permissions, profanity filter, invitations,
 * sessions, voice, profile icons and adverts. Each is asked with a module, without one or both,
 * and the answers are collected in lists that are compared as a whole. Timing is part of what is
 * checked: permission and profanity answers wait for the next frame, while session, icon and
 * advert requests are answered within the call. Tests on the plain EngineTest fixture begin with
 * nobody signed in and the root manager not yet started.
 */
#include "support/SignedInTest.h"

#include "platform/adverts/adManager.h"
#include "platform/permissions/PermissionsManager.h"
#include "platform/presence/GamePresenceManager.h"
#include "platform/presence/gamePresence.h"
#include "platform/profanity/ProfanityFilterManager.h"
#include "platform/profiles/UserProfileDisplayManager.h"
#include "platform/sessions/MultiplayerSessionManager.h"
#include "platform/voice/VoiceChatManager.h"
#include "space/pod/loadPlanet.h"

using testing::ElementsAre;

namespace {

using PlatformServicesTest = SignedInTest;

TEST_F(PlatformServicesTest, PresenceReachesEachUserAndModuleOncePerChange)
{
    struct Module : IGamePresenceModule {
        void UpdatePresence(ConsoleUser user, const PresenceOption& option) override
        {
            pushes.push_back(user->UserUniqueID() + " " + option.m_PresenceStringID);
        }

        std::vector<std::string> pushes;
    };

    GamePresenceManager& manager = *GamePresenceManager::Instance();
    // Nothing has filled the options yet, so the request is logged and dropped.
    manager.UpdatePresence(0);
    EXPECT_EQ(logged("No presence options exist!"), 1);

    // Set while this test's module is missing. The module must be given it on registration, as the
    // first expected push shows.
    gamePresence::UpdatePresence(gamePresence::PresenceID::MAIN_MENU);
    manager.RegisterNewModule(std::make_unique<Module>());
    gamePresence::UpdatePresence(gamePresence::PresenceID::PLAYING_GAME);
    gamePresence::UpdatePresence(gamePresence::PresenceID::PLAYING_GAME);
    // Neither the repeated presence nor the index 7, which matches no option, may push anything.
    manager.UpdatePresence(7);
    // The newcomer gets the current presence without a new request, and the user already there is
    // not told again.
    ConsoleUserManager::Instance()->SignInPrimaryUser([](bool, const ConsoleUser&) {}, 1);
    step();
    std::vector<std::string>& pushes = manager.GetModuleOfType<Module>()->pushes;
    // Empties the list while comparing it, so that the next check sees only the pushes of the
    // forced refresh.
    EXPECT_THAT(std::exchange(pushes, {}),
                ElementsAre("Dummy_0 MainMenu", "Dummy_0 PlayingGame", "Dummy_1 PlayingGame"));

    manager.ForceRefreshPresence();
    EXPECT_THAT(pushes, ElementsAre("Dummy_0 PlayingGame", "Dummy_1 PlayingGame"));
    EXPECT_EQ(logged("Setting presence to [PresenceOption [1 | PlayingGame | Playing Game]] (was [])."), 1);
}

TEST_F(PlatformServicesTest, ACachedPermissionAnswersUnlessARefusalIsToBeExplained)
{
    // The fallback module grants whatever it is asked.
    const struct {
        std::optional<bool> cached;
        bool popup, ignoreCache, granted;
        int moduleAsked;
    } cases[] = {{std::nullopt, false, false, true, 1},
                 {true, true, false, true, 0},
                 {false, false, false, false, 0},
                 {false, true, false, true, 1},
                 {false, false, true, true, 1}};

    for (const auto& each : cases) {
        logLines.clear();
        // The cache is static and would carry one row's answer into the next.
        PermissionsManager::ClearCachedPermissions();
        if (each.cached)
            PermissionsManager::AddCachedPermission(PermissionType::TEXT_CHAT, *each.cached);
        std::optional<bool> answer;
        PermissionsManager::Instance()->CheckForPermission(
            PermissionType::TEXT_CHAT, "chat", [&](bool granted) { answer = granted; }, each.popup, each.ignoreCache);
        // Even a cached answer must not arrive within the call, so callers can rely on one order
        // in both cases.
        EXPECT_FALSE(answer.has_value());
        step();
        EXPECT_EQ(answer, each.granted);
        EXPECT_EQ(logged("Checking for permission type [ TEXT_CHAT ]"), each.moduleAsked);
        // An answer from the module is not stored by this call: the first row ends with the cache
        // still empty.
        EXPECT_EQ(PermissionsManager::HasCachedPermission(PermissionType::TEXT_CHAT), each.cached.has_value());
    }
}

// Adds 250 texts and then "2" once more, which pushes out the oldest, "0". That one comes back
// unfiltered as "0" instead of "***". "1" was stored as a failure and has no text, and "2" gives
// its newer result, "#".
TEST_F(PlatformServicesTest, TheProfanityFilterAnswersNextFrameAndForgetsItsOldestResult)
{
    for (int i = 0; i < 250; ++i)
        ProfanityFilterManager::AddCachedItem(std::to_string(i), "***", i != 1, true);
    ProfanityFilterManager::AddCachedItem("2", "#", true, true);

    std::vector<std::string> answers;
    const auto note = [&](bool filtered, bool, const std::optional<std::string>& text, const std::any& context) {
        // The context must come back with the very type it was passed in: any_cast throws for
        // anything but an int.
        answers.push_back(fmt::format("{} {} {}", filtered, text.value_or("none"), std::any_cast<int>(context)));
    };
    for (int i = 0; i < 3; ++i)
        ProfanityFilterManager::Instance()->DetectProfanityAsync(std::to_string(i), note, i + 10, false);
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_THAT(answers, ElementsAre("false 0 10", "false none 11", "true # 12"));
}

TEST_F(PlatformServicesTest, AnActionQueuedByAQueuedActionRunsAFrameLater)
{
    ProfanityFilterManager& manager = *ProfanityFilterManager::Instance();
    int calls = 0;
    // The inner action is added while the queue is being run. Running it in the same frame would
    // let an action that queues itself again block the frame for ever.
    manager.RegisterFunctionCallOnNextUpdate([&] { manager.RegisterFunctionCallOnNextUpdate([&] { ++calls; }); });
    step();
    EXPECT_EQ(calls, 0);
    step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(PlatformServicesTest, OnlyTheLatestInvitationWaitsForTheGame)
{
    MultiplayerSessionManager& sessions = *MultiplayerSessionManager::Instance();
    std::vector<JoinSessionData> delivered;
    sessions.OnJoinMultiplayerFromInvite.add([&](JoinSessionData data) { delivered.push_back(data); });
    const auto first = std::make_shared<GenericJoinMultiplayerSessionData>("first");
    const auto second = std::make_shared<EditorCheatInviteMultiplayerSessionData>();

    // No listener is told until the game says that it is ready. The second invitation replaces the
    // first, which is lost.
    sessions.OnAcceptedJoinMultiplayerSessionInvite(first);
    sessions.OnAcceptedJoinMultiplayerSessionInvite(second);
    sessions.ReadyForGameInviteEvents();
    // A waiting invitation is handed out once, so this call delivers nothing. The readiness lasts,
    // though: the next invitation goes straight through.
    sessions.ReadyForGameInviteEvents();
    sessions.OnAcceptedJoinMultiplayerSessionInvite(first);
    EXPECT_THAT(delivered, ElementsAre(second, first));
}

TEST_F(EngineTest, SessionAndVoiceRequestsAreAnsweredWithOrWithoutAModule)
{
    MultiplayerSessionManager& sessions = *MultiplayerSessionManager::Instance();
    // The first pass runs before any frame and finds no module. The step at the end of it starts
    // the root manager, so the second pass gets a real answer.
    for (const std::string status : {"NO_MODULE", "SUCCESS"}) {
        std::vector<std::string> answers;
        const auto request = std::make_shared<GenericJoinMultiplayerSessionData>("id");
        sessions.JoinExistingMultiplayerSession(nullptr, request,
                                                [&](auto result, auto) { answers.emplace_back(enumName(result)); });
        // Passes the friend's ID on only if the slot was refused, which is the outcome in both
        // passes.
        sessions.ReserveSlotForUser(nullptr, nullptr, "friend",
                                    [&](bool reserved, auto, auto who) { answers.push_back(reserved ? "" : who); });
        VoiceChatManager::Instance()->RemoveUserFromAllChatChannels(nullptr, [&](auto) { answers.push_back("left"); });
        // Leaving without a callback must be accepted.
        sessions.LeaveSession(nullptr, nullptr, nullptr);
        EXPECT_THAT(answers, ElementsAre(status, "friend", "left"));
        // The request is remembered even if no module could join it.
        EXPECT_EQ(sessions.LastJoinedMultiplayerSessionData, request);
        // The root manager starts, and hands out the modules.
        step();
    }
    // The samples add up to 0, so signs must not cancel out: 384 is 1024 times 0.375, the mean of
    // their magnitudes. An empty block must give 0 and not divide by its length.
    EXPECT_EQ(AudioMeasure::GetDBValue(std::array{0.25f, -0.25f, 0.5f, -0.5f}), 384);
    EXPECT_EQ(AudioMeasure::GetDBValue({}), 0);
}

TEST_F(PlatformServicesTest, OnlyAFetchedIconIsKept)
{
    struct Module : IUserProfileDisplayModule {
        bool ShowUserProfile(ConsoleUser, const std::string&) override { return false; }

        bool GetUserIconAsync(ConsoleUser, const std::string&, UserIconSize, IConsoleUser::IconCallback answer) override
        {
            // The first fetch fails and later ones succeed, so the count tells whether an answer
            // came from the module or from the manager's store.
            answer(++fetches > 1, nullptr);
            return true;
        }

        int fetches = 0;
    };

    UserProfileDisplayManager& manager = *UserProfileDisplayManager::Instance();
    std::vector<bool> answers;
    const auto ask = [&](UserIconSize size) {
        manager.GetUserIconAsync(nullptr, "friend", size, [&](bool success, auto) { answers.push_back(success); });
    };
    // Without a module the answer is a plain failure.
    ask(UserIconSize::Small);
    manager.RegisterNewModule(std::make_unique<Module>());
    for (const auto size : {UserIconSize::Small, UserIconSize::Small, UserIconSize::Small, UserIconSize::Large})
        ask(size);
    EXPECT_THAT(answers, ElementsAre(false, false, true, true, true));
    // The small icon is fetched twice, as the failure was not kept, and then served from the
    // store. The large one is stored separately and costs the third fetch.
    EXPECT_EQ(manager.GetModuleOfType<Module>()->fetches, 3);
}

struct AdvertListener : Component {
    void adCompleted() { ++heard; }
    // ShowAd() reaches its target by message name, so the name has to be registered here.
    static void describe(Type<AdvertListener>& type) { type.message("adCompleted", &AdvertListener::adCompleted); }

    int heard = 0;
};

TEST_F(EngineTest, AnAdvertCompletesOnceAndAtOnce)
{
    make<adManager>();
    AdvertListener& listener = make<AdvertListener>();
    adManager::manager->ShowAd(listener.object());
    // Having no object to notify is allowed and must not reach the earlier listener again.
    adManager::manager->ShowAd(nullptr);
    EXPECT_EQ(listener.heard, 1);

    // The planet approach's loader goes on to the planet at once.
    loadPlanet& loader = make<loadPlanet>();
    loader.canUse = false;
    // Makes sure that the loading seen below was started by the advert.
    ASSERT_FALSE(Scenes::isLoading());
    adManager::manager->ShowAd(loader.object());
    EXPECT_TRUE(Scenes::isLoading());
}

} // namespace
