#include "engine/widgets/Text.h"
#include "story/dialogue/npcDialogue.h"
#include "support/EngineTest.h"

class Dialogue : public EngineTest {
protected:
    Dialogue()
    {
        load(R"(
objects:
  - {use: story/dialogueBox}
  - {name: flag, active: false}
  - name: listener
    components: {FireEventOnDialogueFinish: {m_EventToTriggerOnDialogueFinished: {to: /flag, call: setActive, with: true}}})");
    }

    static npcDialogue& box() { return *npcDialogue::dialogue; }
    static void say(const std::string& line, float time) { box().showDialogue(nullptr, "Ilse", line, time, nullptr); }
    static std::string shown() { return box().isDialogueActive() ? box().text->text : "(closed)"; }
};

TEST_F(Dialogue, LinesOfNoTimePassAndTheLastTellsTheFinishTarget)
{
    box().showDialogueWithFinishCheck(nullptr, "Ilse", "one", 0.5f, nullptr, at("listener"));
    say("two", 0);
    say("three", 0);
    say("four", 1);
    run(1);
    EXPECT_EQ(shown(), "four");
    EXPECT_FALSE(at("flag").isActive());
    run(0.52);
    EXPECT_TRUE(at("flag").isActive());
    EXPECT_TRUE(npcDialogue::dialogueActive);
    run(0.1);
    EXPECT_FALSE(npcDialogue::dialogueActive);
}

TEST_F(Dialogue, AClosedLineNeitherCutsOffNorWritesOverTheNext)
{
    say("A rather long line that is still being typed when it is closed", 1);
    run(0.2);
    box().closeDialogue();
    box().showClosableDialogue(nullptr, "Ilse", "Well?", nullptr, false);
    run(3);
    box().tappedDialogue();
    EXPECT_EQ(shown(), "Well?");
}

TEST_F(Dialogue, LongLinesScrollByWholeLinesAndWholeLetters)
{
    say("first\nsecond\né…", 5);
    std::vector<std::string> seen;
    while (box().typing) {
        step();
        if (seen.empty() || seen.back() != shown())
            seen.push_back(shown());
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_THAT(std::vector(seen.end() - 3, seen.end()),
                testing::ElementsAre("first\nsecond", "second\né", "second\né…"));
}

TEST_F(Dialogue, TheFirstDestinationOpensTheDashboardOnlyWhenItShows)
{
    say("Wait for it.", 1);
    say("Locate the planet Aven on your star map, in the Liqyme System.", 1);
    EXPECT_EQ(logged("should have done special open"), 0);
    run(1.1);
    EXPECT_EQ(logged("should have done special open"), 1);
}
