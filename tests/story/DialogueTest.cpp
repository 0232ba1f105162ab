#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/widgets/Text.h"
#include "story/dialogue/npcDialogue.h"
#include "story/dialogue/textPanelManager.h"
#include "support/EngineTest.h"

class Dialogue : public EngineTest {
protected:
    Dialogue()
    {
        load(R"(
objects:
  - {use: story/dialogueBox}
  - {use: story/textPanel}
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

// A frame longer than a letter's pause shows every letter that fell due in it, and a shorter one waits: the text takes
// as long at any frame rate, but for a frame at the start and at the end of each line.
TEST_F(Dialogue, TypingTakesAsLongAtAnyFrameRate)
{
    const std::string line = "Letters come in their own time, however long a frame is.";
    const auto letters = static_cast<double>(std::ranges::count_if(line, [](char c) { return c != ' '; }));
    struct Typed {
        const char* name;
        std::function<Typist&()> show;
        double pause;
    };
    const std::vector<Typed> typists{
        {"box", [&]() -> Typist& { return say(line, 10), box(); }, 0.031},
        {"panel",
         [&]() -> Typist& {
             return textPanelManager::panel()->showPanelText("Notice", line), *textPanelManager::panel();
         },
         0.0125},
    };
    for (const auto& [name, show, pause] : typists) {
        for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
            const Typist& typist = show();
            step(1, frame);
            double typed = frame;
            while (typist.typing && typed < 10) {
                step(1, frame);
                typed += frame;
            }
            EXPECT_NEAR(typed, letters * pause, 3 * frame) << name << ", in frames of " << frame;
            box().closeDialogue();
            textPanelManager::panel()->closePanel();
            run(1, frame);
        }
    }
}

// The press stops a line's sound once the box has shown a timed line, and not before.
TEST_F(Dialogue, TheAdvancePressStopsTheSoundOnlyAfterATimedLine)
{
    Content::addFile("sounds/test.set.yaml", "long: {layers: {pitch: 100, length: 10}}");
    const auto voice = Asset<AudioClip>::load("test/long");
    const auto sounding = [] { return box().get<AudioSource>()->isPlaying(); };
    box().showClosableDialogue(nullptr, "Ilse", "Hm.", voice, true);
    run(0.5);
    box().tappedDialogue();
    EXPECT_FALSE(box().isDialogueActive());
    EXPECT_TRUE(sounding());

    say("Go on.", 0.1);
    run(0.5);
    box().showClosableDialogue(nullptr, "Ilse", "Hm.", voice, true);
    run(0.5);
    box().tappedDialogue();
    EXPECT_FALSE(sounding());
}

// Closing hides the box but lets the line go on typing as it slides away.
TEST_F(Dialogue, AClosedLineTypesOnWhileTheBoxSlidesOut)
{
    say("A rather long line that is still being typed when it is closed", 10);
    run(0.2);
    box().closeDialogue();
    const std::size_t typed = box().text->text.size();
    run(0.5);
    EXPECT_TRUE(box().typing);
    EXPECT_GT(box().text->text.size(), typed);
}

// A sign opens the panel from within reach only, and is told when it closes; a second sign that was refused while the
// panel was open is told nothing, also when game time stops and closes the panel.
TEST_F(Dialogue, APanelTellsOnlyTheSignThatOpenedIt)
{
    load(R"(
objects:
  - {use: story/dialogueBox}
  - {use: story/textPanel}
  - {name: eye, components: {Camera: }}
  - {name: door, active: false}
  - {name: hatch, active: false}
  - {name: sign, components: {panelTapTrigger: {panelTitle: Notice, panelText: Keep out, activateOnClose: /door, cam: /eye}}}
  - {name: note, components: {panelTapTrigger: {panelText: Later, activateOnClose: /hatch}}})");
    const textPanelManager& panel = *textPanelManager::panel();
    at("sign").send("doRaycastEvent", 8.f);
    EXPECT_FALSE(panel.inUse);
    at("sign").send("doRaycastEvent", 7.9f);
    at("note").send("doRaycastEvent", 1.f);
    run(1);
    ASSERT_TRUE(panel.inUse);
    EXPECT_EQ(panel.titleText->text, "Notice");
    EXPECT_EQ(panel.descriptionText->text, "Keep out");

    Time::setScale(0.05f);
    step();
    Time::setScale(1);
    EXPECT_FALSE(panel.inUse);
    EXPECT_TRUE(at("door").isActive());
    EXPECT_FALSE(at("hatch").isActive());
}
