#pragma once

#include "game.h"

// Fades a group of hints in, and after a while out for good. On real time.
class buttonHints : public Component {
public:
    std::vector<Ref<CanvasGroup>> canvasGroups;
    // The group being faded.
    Ref<CanvasGroup> curGroup;
    // Seconds until the fade out begins.
    float fadeTime = 4;

    // Makes all groups clear, and only that one active.
    void setActiveGroup(int num);
    void changeFadeTime(float a_Time) { fadeTime = a_Time; }
    // Single hints are not picked out.
    void setCurrentButton(int /*num*/) {}

    static void describe(Type<buttonHints>& type);

private:
    void update() override;

    float fadeTimer = 0;
};
