/*
 * Signs users in and out through the user manager and records each answer and event as a word in
 * one string, so that a single comparison checks both content and order. The dummy module answers
 * a frame later, while SlowModule holds the callback until a test calls it. Modules start with the
 * first frame, hence the step before most sign-ins.
 */
#include "platform/users/ConsoleUserManager.h"
#include "engine/input/DeviceEvents.h"
#include "platform/users/EditorConsoleUserModule.h"
#include "support/EngineTest.h"

namespace {

// Answers only when the test says so.
struct SlowModule : EditorConsoleUserModule {
    // Keeps the callback instead of answering, so that the test picks the moment, the result and
    // the number of answers.
    void SignInPrimaryUser(SignInCallback callback, const std::string&) override { answer = callback; }
    void DoChangePrimaryUser() override { throw NotSupportedError("fixed user"); }

    // Static, so that a test can reach it after the module has been moved into the manager.
    static inline SignInCallback answer;
};

struct ConsoleUserManagerTest : EngineTest {
    ConsoleUserManagerTest()
    {
        users.OnConsoleUserSignedIn.add([this](ConsoleUser user) { story += "in:" + user->UserUniqueID() + " "; });
        // Writes "early" if the primary user is still set while the event is raised: listeners
        // must find the user already gone.
        users.OnConsoleUserSignedOut.add([this](auto) { story += users.PrimaryUser() ? "early " : "out "; });
    }

    void signIn(int joystick = 0)
    {
        users.SignInPrimaryUser([this](bool success, auto) { story += success ? "yes " : "no "; }, joystick);
    }

    ConsoleUserManager& users = *ConsoleUserManager::Instance();
    std::string story;
};

// Before the first frame the request is refused on the spot. Afterwards the user appears one frame
// later, and the signed-in event comes before the caller's own answer.
TEST_F(ConsoleUserManagerTest, SignInFailsBeforeTheRootStartsAndTakesAFrameAfterwards)
{
    EXPECT_FALSE(users.CanAutoSignIn());
    signIn();
    EXPECT_EQ(story, "no ");
    step();
    EXPECT_TRUE(users.CanAutoSignIn());
    signIn(3);
    EXPECT_FALSE(users.PrimaryUser());
    step();
    EXPECT_EQ(story, "no in:Dummy_3 yes ");
    EXPECT_EQ(users.PrimaryUser()->UserDisplayName(), "Dummy User");
}

TEST_F(ConsoleUserManagerTest, ALateAnswerAppliesAtOnceAndARefusalSignsNobodyIn)
{
    users.RegisterNewModule(std::make_unique<SlowModule>());
    step();
    EXPECT_EQ(logged("Registering multiple different Console User Modules"), 1);
    const ConsoleUser ada = std::make_shared<DummyUser>("ada", "Ada");
    signIn();
    SlowModule::answer(true, ada);
    // The same user answering twice gets two "yes" but only one signed-in event.
    SlowModule::answer(true, ada);
    SlowModule::answer(false, std::make_shared<DummyUser>("eve", "Eve"));
    EXPECT_EQ(story, "in:ada yes yes no ");
    // A refusal clears the primary user, even though it carries a user. Ada stays in the list and
    // as the last valid one.
    EXPECT_FALSE(users.PrimaryUser());
    EXPECT_EQ(users.LastValidPrimaryUser(), ada);
    EXPECT_THAT(users.AllUsers(), testing::ElementsAre(ada));

    // The module throws here. The manager must catch that, log it and still empty its list,
    // without a signed-out event.
    users.DoChangePrimaryUser();
    EXPECT_EQ(logged("Change primary user not supported on this module."), 1);
    EXPECT_TRUE(users.AllUsers().empty());
    EXPECT_FALSE(contains(story, "out"));
}

TEST_F(ConsoleUserManagerTest, TheChordSignsThePrimaryUserOut)
{
    step();
    signIn();
    step();
    DeviceEvents::key(Key::leftControl, true);
    DeviceEvents::key(Key::z, true);
    step();
    // Control with Z was not enough. Z is released and pressed again, so that its press falls
    // while control and shift are both down.
    DeviceEvents::key(Key::z, false);
    DeviceEvents::key(Key::leftShift, true);
    step();
    EXPECT_TRUE(users.PrimaryUser());
    DeviceEvents::key(Key::z, true);
    step();
    EXPECT_EQ(story, "in:Dummy_0 yes out ");
    EXPECT_TRUE(users.AllUsers().empty());
    EXPECT_TRUE(users.LastValidPrimaryUser());
}

} // namespace
