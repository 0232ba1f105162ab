#pragma once

#include "game.h"

// The talking-head box through which every line is spoken.
class npcDialogue : public Component {
public:
    static inline Ref<npcDialogue> dialogue;
    static inline bool dialogueActive = false;

    void showDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt, float timeOnScreen,
                      const Asset<AudioClip>& sound);
    void showDialogueWithFinishCheck(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                                     float timeOnScreen, const Asset<AudioClip>& sound, Ref<SceneObject> finish);
    void showClosableDialogue(const Asset<Texture>& avt, const std::string& nme, const std::string& txt,
                              const Asset<AudioClip>& sound, bool tapToClose);
    void closeDialogue();
    void closeAllDialogue();
    bool isDialogueActive() const;
};
