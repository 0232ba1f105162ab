/*
 * Shows spoken lines one at a time in a sliding box, types them out and holds timed lines that
 * must wait in a queue. A timed line goes from showDialogue to open; its countdown or a press then
 * hides it and either shows the next waiting line or ends the sequence, which restores the music
 * and tells the finish target. isActive says that this box shows a line, and the static
 * dialogueActive follows it with a short lag. A line must be hidden before the next is shown, or
 * that one would join the queue instead.
 */
#include "story/dialogue/npcDialogue.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "story/dialogue/faceManager.h"
#include "ui/audio/musicManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<npcDialogue> registered;

constexpr float letterTime = 0.031f;
constexpr int linesInView = 2;
constexpr float blinkTime = 0.2f;
constexpr float activeAfterClose = 0.05f;
constexpr float musicWhileTalking = 0.3f;

constexpr float slideInRate = 8;
constexpr float slideOutRate = 2;

// This line also turns the star map to its dashboard.
constexpr std::string_view firstDestinationLine = "Locate the planet Aven on your star map, in the Liqyme System.";

void setMusicLowered(bool lowered)
{
    if (const auto music = musicManager::manager())
        music->dialoguePlaying(lowered, musicWhileTalking);
}

void setFacesLive(bool live)
{
    if (const auto faces = faceManager::faces())
        live ? faces->enableFaces() : faces->disableFaces();
}

// Escape is also Pause, and the pause menu has first claim on a press.
bool advancePressed()
{
    if (Input::pressed("Pause") || pauseManager::IsPaused())
        return false;
    return Input::pressed("Cancel") || Input::pressed("Action") || Input::pressed("UICancel");
}

void openDashboard()
{
    Log::info("should have done special open");
    if (const auto starmap = Scenes::find("Starmap"))
        starmap->send("doDashboardView");
}

} // namespace

void npcDialogue::describe(Type<npcDialogue>& type)
{
    type.field("avatar", &npcDialogue::avatar)
        .field("name", &npcDialogue::name)
        .field("text", &npcDialogue::text)
        .field("checkText", &npcDialogue::checkText)
        .field("arrow", &npcDialogue::arrow)
        .state("isActive", &npcDialogue::isActive)
        .state("typing", &npcDialogue::typing)
        .message("tappedDialogue", &npcDialogue::tappedDialogue)
        .message("closeDialogue", &npcDialogue::closeDialogue)
        .message("closeAllDialogue", &npcDialogue::closeAllDialogue);
}

void npcDialogue::onStart()
{
    if (!dialogue)
        dialogue = this;
    object().setLocalPosition(hiddenPosition);
}

// Quitting to the menu in the middle of a line must not leave the next game deaf to input.
void npcDialogue::onDestroy()
{
    if (!dialogue || dialogue == this)
        dialogueActive = false;
}

void npcDialogue::showDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                               float timeOnScreen, const Asset<AudioClip>& sound)
{
    setMusicLowered(true);
    closeWithTap = true;
    setFacesLive(true);
    if (isActive)
        return addBackup({avt, nme, txt, timeOnScreen, sound});

    open(avt, nme, txt, sound, true);
    timedLineShown = true;
    // A time of zero or less ends the line within this same call, and the next waiting one opens
    // at once.
    if (timeOnScreen > 0)
        delayInst = start(doDelay(timeOnScreen));
    else
        endTimedLine();
}

void npcDialogue::showDialogueWithFinishCheck(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                                              float timeOnScreen, const Asset<AudioClip>& sound,
                                              Ref<SceneObject> finish)
{
    finishTarget = finish;
    showDialogue(avt, nme, txt, timeOnScreen, sound);
}

void npcDialogue::showClosableDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                                       const Asset<AudioClip>& sound, bool tapToClose)
{
    setMusicLowered(true);
    closeWithTap = tapToClose;
    if (!isActive)
        open(avt, nme, txt, sound, false);
}

// Lines that wait behind one another are swapped within one call, so isActive is not seen false
// between them and the question comes after the whole queue. The arguments are copies because the
// routine outlives the call that started it.
Routine npcDialogue::showQuestion(Asset<Texture> avt, std::string nme, std::string txt, Asset<AudioClip> sound)
{
    const Ref<npcDialogue> box = this;
    while (box->isActive)
        co_await nextFrame();
    box->showClosableDialogue(avt, nme, txt, sound, false);
}

void npcDialogue::open(const Asset<Texture>& face, const std::string& speaker, const std::string& line,
                       const Asset<AudioClip>& sound, bool timed)
{
    // The old countdown and typing would otherwise go on, hide the new line early and write into
    // the same text.
    delayInst.stop();
    typingInst.stop();
    isActive = dialogueActive = true;
    openedInFrame = Time::frame();
    avatar->sprite = face;
    avatar->setEnabled(static_cast<bool>(face));
    name->text = speaker;
    // The match is on the full text, so a reworded line no longer opens the dashboard.
    if (timed && line == firstDestinationLine)
        openDashboard();
    typingInst = start(typeOutText(line));
    if (sound)
        playSound(sound);
}

bool npcDialogue::isShowing(const Asset<Texture>& face) const
{
    return isActive && avatar->sprite == face;
}

Routine npcDialogue::typeOutText(std::string line)
{
    return typeInto(text, std::move(line), seconds(letterTime), linesInView);
}

// Counts from the opening of the line, so the time spent typing is part of it. With an amount of
// 0.05 and frames of 0.02 the counter goes 0.02, 0.04, 0.06, and the line ends after three frames.
Routine npcDialogue::doDelay(float amount)
{
    for (float counter = 0; counter < amount;) {
        counter += Time::delta();
        co_await endOfFrame();
    }
    endTimedLine();
}

void npcDialogue::endTimedLine()
{
    hide();
    if (!backup.empty())
        return showBackup();
    // Before the finish target hears of it, which may start talking again.
    setFacesLive(false);
    endSequence();
}

void npcDialogue::tappedDialogue()
{
    if (typing) {
        doComplete = true;
        return;
    }
    if (!closeWithTap)
        return;
    // Until a timed line has shown, a line closed by the press keeps its sound.
    if (timedLineShown) {
        delayInst.stop();
        stopSound();
    }
    hide();
    if (backup.empty())
        endSequence();
    else
        showBackup();
}

void npcDialogue::showBackup()
{
    // Moved into a local first: pop_front destroys the queue's entry, while showDialogue works on
    // references.
    const backupDialogue line = std::move(backup.front());
    backup.pop_front();
    showDialogue(line.avatar, line.name, line.text, line.delay, line.sound);
}

void npcDialogue::endSequence()
{
    setMusicLowered(false);
    // The target is cleared before it is told, so a handler that starts a new conversation with
    // its own target does not lose it, and this one is told once.
    if (const Ref<SceneObject> target = std::exchange(finishTarget, nullptr))
        target->broadcast("finishedDialogue");
}

void npcDialogue::closeDialogue()
{
    setMusicLowered(false);
    hide();
    setFacesLive(false);
}

void npcDialogue::closeAllDialogue()
{
    backup.clear();
    closeDialogue();
}

void npcDialogue::hide()
{
    isActive = false;
    start(delayDisableActive());
}

Routine npcDialogue::delayDisableActive()
{
    co_await seconds(activeAfterClose);
    // A line opened during the wait keeps the flag: closed at 0 s and followed by another at 0.02
    // s, the check at 0.05 s finds isActive true and changes nothing.
    if (!isActive)
        dialogueActive = false;
}

void npcDialogue::playSound(const Asset<AudioClip>& sound)
{
    const Ref<AudioSource> voice = get<AudioSource>();
    voice->clip = sound;
    voice->play();
}

void npcDialogue::stopSound()
{
    const Ref<AudioSource> voice = get<AudioSource>();
    voice->stop();
    voice->clip = nullptr;
}

void npcDialogue::update()
{
    slide();
    blinkArrow();
    // The press that made somebody speak does not also hurry them.
    if (advancePressed() && dialogueActive && dialogue && dialogue->openedInFrame != Time::frame())
        dialogue->tappedDialogue();
    if (isActive)
        dialogueActive = true;
}

void npcDialogue::slide()
{
    const Vec3 goal = isActive ? shownPosition : hiddenPosition;
    const float rate = isActive ? slideInRate : slideOutRate;
    // Covers a share of the remaining way each frame, so the box slows as it arrives. With a
    // realDelta of 0.05 it goes from 150 to 70 on opening (0.4 of 200) and from -50 to -30 on
    // closing (0.1 of 200).
    object().setLocalPosition(lerp(object().localPosition(), goal, rate * Time::realDelta()));
}

void npcDialogue::blinkArrow()
{
    if (typing)
        return arrow->setEnabled(false);
    // Frames of 0.06 s add up to 0.24 on the fourth, which flips the arrow; the 0.04 beyond the
    // limit is dropped.
    arrowTime += Time::delta();
    if (arrowTime > blinkTime) {
        arrowTime = 0;
        arrow->setEnabled(!arrow->isEnabled());
    }
}
