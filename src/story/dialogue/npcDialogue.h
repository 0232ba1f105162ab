#pragma once

#include "story/dialogue/Typist.h"

#include <deque>

// The talking-head box through which every line is spoken. A timed line closes by itself and waits its turn behind
// others; a closable line stays until its caller closes it.
class npcDialogue : public Component, public Typist {
public:
    struct backupDialogue {
        Asset<Texture> avatar;
        std::string name;
        std::string text;
        float delay = 0;
        Asset<AudioClip> sound;
    };

    // Where the box slides to in its parent, shown and hidden.
    static constexpr Vec3 shownPosition{0, -50, 0};
    static constexpr Vec3 hiddenPosition{0, 150, 0};

    // May be none.
    static inline Ref<npcDialogue> dialogue;
    // Outlasts the last line by a moment, so that the press that closed it does nothing else.
    static inline bool dialogueActive = false;

    Ref<Image> avatar;
    Ref<Text> name;
    Ref<Text> text;
    Ref<Image> arrow;

    void showDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt, float timeOnScreen,
                      const Asset<AudioClip>& sound);
    // `finish` is told "finishedDialogue" when the last waiting line has closed.
    void showDialogueWithFinishCheck(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                                     float timeOnScreen, const Asset<AudioClip>& sound, Ref<SceneObject> finish);
    // Dropped while another line shows.
    void showClosableDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                              const Asset<AudioClip>& sound, bool tapToClose);
    // Waits until no line shows, then shows one that only its caller can close.
    Routine showQuestion(Asset<Texture> avt, std::string nme, std::string txt, Asset<AudioClip> sound);
    // Waiting lines stay, and go on when the hidden line's time is up.
    void closeDialogue();
    void closeAllDialogue();
    // Completes the typing, or closes the line if it may be closed.
    void tappedDialogue();

    bool isDialogueActive() const { return isActive; }
    bool isShowing(const Asset<Texture>& face) const;

    static void describe(Type<npcDialogue>& type);

private:
    void onStart() override;
    void update() override;
    void onDestroy() override;

    // Only a timed line can turn the star map to its dashboard.
    void open(const Asset<Texture>& face, const std::string& speaker, const std::string& line,
              const Asset<AudioClip>& sound, bool timed);
    void hide();
    void addBackup(backupDialogue line) { backup.push_back(std::move(line)); }
    void showBackup();
    void endTimedLine();
    void endSequence();
    void playSound(const Asset<AudioClip>& sound);
    void stopSound();
    void slide();
    void blinkArrow();
    Routine typeOutText(std::string line);
    Routine doDelay(float amount);
    Routine delayDisableActive();

    bool isActive = false;
    std::deque<backupDialogue> backup;
    float arrowTime = 0;
    RoutineHandle delayInst;
    bool timedLineShown = false;
    RoutineHandle typingInst;
    bool closeWithTap = true;
    Ref<SceneObject> finishTarget;
    std::int64_t openedInFrame = -1;
};
