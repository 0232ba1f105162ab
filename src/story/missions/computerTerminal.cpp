/*
 * Plays a scripted session on a computer screen. While idle, update blinks the cursor and looks
 * for a tap; a tap from close by starts run, which awaits the typing, loading, password and ending
 * animations in turn. isActive divides the two states: while it is true, update leaves the text
 * alone, so the blinking cannot overwrite what the routines write. Whether a mission with the
 * terminal's progress id is active decides the password, the ending and whether progress is
 * counted.
 */
#include "story/missions/computerTerminal.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Text.h"
#include "story/missions/sideMissionManager.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<computerTerminal> registered;

// Has to equal the progressId of the mission that wants this terminal, since both the check and
// the progress update search by it.
const std::string progressId = "secretcode";
const std::string prompt = ">: ";
const std::string numbers = "4 8 15 16 23 42";
const std::string processed = prompt + numbers + "\nProcess Complete.";
// The cursor bar is in the first two frames only, so it blinks once per cycle. A cycle lasts 4 ×
// 0.175 = 0.7 seconds, and ten of them 7 seconds.
constexpr std::array processingFrames{"|\nProcessing.", "|\nProcessing..", "\nProcessing...", "\nProcessing"};

constexpr float reach = 3;
constexpr float blinkTime = 0.35f;
constexpr int passwordBlinks = 8;
constexpr float pauseBeforeTyping = 0.5f;
constexpr float keyTime = 0.1f;
constexpr int processingCycles = 10;
constexpr float processingFrameTime = 0.175f;
constexpr float processedTime = 1;
constexpr float endingLetterTime = 0.02f;
constexpr float endingTime = 4;

} // namespace

void computerTerminal::describe(Type<computerTerminal>& type)
{
    using T = computerTerminal;
    type.field("computerText", &T::computerText)
        .field("typeSound", &T::typeSound)
        .field("enterSound", &T::enterSound)
        .field("screenCollider", &T::screenCollider)
        .field("emptyNone", &T::emptyNone)
        .field("emptyCursor", &T::emptyCursor)
        .state("isActive", &T::isActive)
        .message("doRaycastEvent", &T::doRaycastEvent);
}

void computerTerminal::update()
{
    if (isActive)
        return;
    blinkCursor();
    checkScreen();
}

void computerTerminal::blinkCursor()
{
    cursorCounter += Time::delta();
    if (cursorCounter <= blinkTime)
        return;
    cursorCounter = 0;
    // The text itself remembers the blink state. Any other text, such as the ending left by run,
    // is replaced by emptyNone at the first blink.
    computerText->text = computerText->text == emptyNone ? emptyCursor : emptyNone;
}

void computerTerminal::checkScreen()
{
    if (!screenCollider)
        return;
    if (const auto dist = tapDistance(screenCollider->object(), object()))
        doRaycastEvent(*dist);
}

void computerTerminal::doRaycastEvent(float dist)
{
    // The limit itself is out of reach: 2.9 starts the terminal, 3 does not.
    if (dist < reach)
        activateTerminal();
}

void computerTerminal::activateTerminal()
{
    // Sets the flag and tests its old value in one step, so activating again during a session
    // starts no second routine writing to the same text.
    if (!std::exchange(isActive, true))
        start(run());
}

Routine computerTerminal::run()
{
    co_await doNumbersAnimation();
    co_await doLoadingAnimation();
    const auto missions = sideMissionManager::manager();
    // Asked only after the loading animation, so a mission accepted during it still counts.
    // Without a manager the password is rejected.
    if (missions && missions->isMissionActiveById(progressId)) {
        co_await doPasswordAnimation("KIRVON");
        co_await typeEnding("Floppy ejected. Enjoy\nthe rest of your day.");
        giveReward();
    } else {
        co_await doPasswordAnimation("QUELLIUM");
        co_await typeEnding("Password rejected.\nGoodbye.");
    }
    co_await seconds(endingTime);
    // Cleared only after the ending has stood for its four seconds; from then on the terminal can
    // be used again.
    isActive = false;
}

Routine computerTerminal::doNumbersAnimation()
{
    play(enterSound);
    computerText->text = emptyNone;
    co_await seconds(pauseBeforeTyping);
    // Holds the text without the cursor. The bar is added only to what is shown, or each key would
    // leave one behind.
    std::string typed = prompt;
    // Spaces take time but make no sound: 15 characters last 1.5 seconds and click ten times.
    for (const char key : numbers) {
        if (key != ' ')
            play(typeSound);
        typed += key;
        computerText->text = typed + "|";
        co_await seconds(keyTime);
    }
}

Routine computerTerminal::doLoadingAnimation()
{
    play(enterSound);
    co_await seconds(keyTime);
    for (int cycle = 0; cycle < processingCycles; ++cycle) {
        for (const char* frame : processingFrames) {
            computerText->text = prompt + numbers + frame;
            co_await seconds(processingFrameTime);
        }
    }
}

// The password is taken by value so that the routine owns it across its waits.
Routine computerTerminal::doPasswordAnimation(std::string password)
{
    play(enterSound);
    computerText->text = processed;
    co_await seconds(processedTime);
    std::string typed = processed + "\nEnter Password\n" + prompt;
    computerText->text = typed + "|";
    co_await seconds(pauseBeforeTyping);
    for (const char key : password) {
        typed += key;
        computerText->text = typed + "|";
        play(typeSound);
        co_await seconds(keyTime);
    }
    // Even blinks show the cursor and odd ones hide it, so the eight end without it after 2.8
    // seconds.
    for (int blink = 0; blink < passwordBlinks; ++blink) {
        computerText->text = blink % 2 == 0 ? typed + "|" : typed;
        co_await seconds(blinkTime);
    }
    play(enterSound);
}

Routine computerTerminal::typeEnding(std::string text)
{
    co_await endOfFrame();
    computerText->text = prompt;
    for (const char letter : text) {
        computerText->text += letter;
        co_await seconds(endingLetterTime);
    }
}

void computerTerminal::giveReward()
{
    // The manager is fetched again because several seconds have passed since run looked it up.
    if (const auto missions = sideMissionManager::manager())
        missions->updateMissionProgress(progressId);
}

void computerTerminal::play(const Asset<AudioClip>& sound)
{
    get<AudioSource>()->playOneShot(sound);
}
