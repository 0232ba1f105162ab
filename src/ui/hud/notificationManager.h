#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The one-line bar that slides in at the top or bottom edge, with a queue.
class notificationManager : public ComponentSingleton<notificationManager> {
public:
    static Ref<notificationManager> notify() { return Instance(); }

    // `dir`: at the top.
    void showNotification(const std::string& txt, float timeOnScreen, const Asset<AudioClip>& sound, bool dir);
};
