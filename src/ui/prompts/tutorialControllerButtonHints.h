#pragma once

#include "game.h"

// Flashes the four prompts of the tutorial, for players with keys or a controller. On real time.
class tutorialControllerButtonHints : public Component {
public:
    Ref<CanvasGroup> m_ShootButtonParent;
    Ref<CanvasGroup> m_TargetButtonParent;
    Ref<CanvasGroup> m_JumpButtonParent;
    Ref<CanvasGroup> m_ChangeWeaponButtonParent;

    void ShowShootButtonTooltip();
    void ShowTargetButtonTooltip();
    void ShowJumpButtonTooltip();
    void ShowChangeWeaponButtonTooltip();

    static void describe(Type<tutorialControllerButtonHints>& type);

private:
    Routine flash(Ref<CanvasGroup> group, float delay);
};

// Hears that the tutorial's cutscene was skipped, which changes nothing about the prompts.
class TutorialSkipTrigger : public Component {
public:
    void TutorialSkipped() {}

    static void describe(Type<TutorialSkipTrigger>& type);
};
