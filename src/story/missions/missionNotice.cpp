/*
 * Passes mission messages on to the notification bar or the fading banner, and drops a message
 * when its display does not exist.
 */
#include "story/missions/missionNotice.h"

#include "ui/hud/fadingNotification.h"
#include "ui/hud/notificationManager.h"

void showMissionNotice(const std::string& text, float timeOnScreen)
{
    if (const auto bar = notificationManager::notify())
        bar->showNotification(text, timeOnScreen, nullptr, false);
}

void showMissionBanner(const std::string& heading, const std::string& name, float timeOnScreen,
                       const Asset<AudioClip>& sound)
{
    // Callers choose how long the banner stays, not how long it fades.
    constexpr float fadeTime = 1;
    if (fadingNotification::notify)
        fadingNotification::notify->showNotification(heading, name, timeOnScreen, fadeTime, sound);
}
