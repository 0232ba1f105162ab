#pragma once

#include "game.h"

// Slides a line in on the notification bar, if there is one.
void showMissionNotice(const std::string& text, float timeOnScreen = 1.5f);
// Shows a mission's name on the banner, if there is one.
void showMissionBanner(const std::string& heading, const std::string& name, float timeOnScreen,
                       const Asset<AudioClip>& sound);
