/*
 * Shows a tutorial prompt for a while and fades it out. The four messages differ only in the group
 * and the delay they pass to flash, a routine that waits, shows the group, holds it and lowers its
 * opacity frame by frame. The skip trigger only accepts its message.
 */
#include "ui/prompts/tutorialControllerButtonHints.h"

#include "engine/widgets/Widget.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<tutorialControllerButtonHints, TutorialSkipTrigger> registered;

constexpr float usualDelay = 2;
constexpr float changeWeaponDelay = 12;
constexpr float holdTime = 3;
constexpr float fadeTime = 5;

} // namespace

void tutorialControllerButtonHints::describe(Type<tutorialControllerButtonHints>& type)
{
    using Hints = tutorialControllerButtonHints;
    type.field("m_ShootButtonParent", &Hints::m_ShootButtonParent)
        .field("m_TargetButtonParent", &Hints::m_TargetButtonParent)
        .field("m_JumpButtonParent", &Hints::m_JumpButtonParent)
        .field("m_ChangeWeaponButtonParent", &Hints::m_ChangeWeaponButtonParent)
        .message("ShowShootButtonTooltip", &Hints::ShowShootButtonTooltip)
        .message("ShowTargetButtonTooltip", &Hints::ShowTargetButtonTooltip)
        .message("ShowJumpButtonTooltip", &Hints::ShowJumpButtonTooltip)
        .message("ShowChangeWeaponButtonTooltip", &Hints::ShowChangeWeaponButtonTooltip);
}

void tutorialControllerButtonHints::ShowShootButtonTooltip()
{
    start(flash(m_ShootButtonParent, usualDelay));
}

void tutorialControllerButtonHints::ShowTargetButtonTooltip()
{
    start(flash(m_TargetButtonParent, usualDelay));
}

void tutorialControllerButtonHints::ShowJumpButtonTooltip()
{
    start(flash(m_JumpButtonParent, usualDelay));
}

void tutorialControllerButtonHints::ShowChangeWeaponButtonTooltip()
{
    start(flash(m_ChangeWeaponButtonParent, changeWeaponDelay));
}

// With the usual delay the prompt appears 2 seconds after the message, begins to fade at 5 and is
// gone at 10. The weapon prompt runs 10 seconds later throughout.
Routine tutorialControllerButtonHints::flash(Ref<CanvasGroup> group, float delay)
{
    // Looked at only here, before the delay, so a change of controller during the wait or the fade
    // does not stop the prompt.
    if (controllerTypeManager::controllerType() == controllerTypeManager::controllerTypes::screen)
        co_return;
    Log::error("Doing Tooltip");
    if (!group)
        co_return;
    co_await realSeconds(delay);
    // An earlier flash leaves the group nearly clear, so the opacity has to be restored as well as
    // the object.
    group->alpha = 1;
    group->object().setActive(true);
    co_await realSeconds(holdTime);
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::realDelta()) {
        group->alpha = 1 - elapsed / fadeTime;
        co_await nextFrame();
    }
    // The loop ends without writing an opacity of 0, so this is what hides the last trace.
    group->object().setActive(false);
}

void TutorialSkipTrigger::describe(Type<TutorialSkipTrigger>& type)
{
    type.message("TutorialSkipped", &TutorialSkipTrigger::TutorialSkipped);
}
