#pragma once

#include "game.h"

// The two-line banner that fades in at the centre.
class fadingNotification : public Component {
public:
    static inline Ref<fadingNotification> notify;

    void showNotification(const std::string& topLine, const std::string& bottomLine, float timeOnScreen,
                          float fadeSpeed, const Asset<AudioClip>& sound);
};
