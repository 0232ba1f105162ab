#pragma once

#include "game.h"

// An old computer that types by itself when it is used. It knows the password only while the mission that asks for its
// floppy is accepted.
class computerTerminal : public Component {
public:
    Ref<TextMesh> computerText;
    Asset<AudioClip> typeSound;
    Asset<AudioClip> enterSound;
    // Action reaches the terminal only if this is on the terminal's own object.
    Ref<Collider> screenCollider;
    std::string emptyNone = ">: ";
    std::string emptyCursor = ">: |";

    void doRaycastEvent(float dist);
    void activateTerminal();

    static void describe(Type<computerTerminal>& type);

private:
    void update() override;

    void blinkCursor();
    void checkScreen();
    void giveReward();
    void play(const Asset<AudioClip>& sound);
    Routine run();
    Routine doNumbersAnimation();
    Routine doLoadingAnimation();
    Routine doPasswordAnimation(std::string password);
    Routine typeEnding(std::string text);

    bool isActive = false;
    float cursorCounter = 0;
};
