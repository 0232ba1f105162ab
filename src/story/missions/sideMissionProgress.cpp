/*
 * Ties scene objects to the accepted missions: one component reports a single step to the manager,
 * the other asks it about a mission and switches its object off when that mission is not accepted.
 */
#include "story/missions/sideMissionProgress.h"

#include "story/missions/missionNotice.h"
#include "story/missions/sideMissionManager.h"
#include "ui/audio/sfxManager.h"

static const Registered<sideMissionProgress, sideMissionObject> registered;

void sideMissionProgress::describe(Type<sideMissionProgress>& type)
{
    using T = sideMissionProgress;
    // checkProgress() is reached under the message name `callEvent`.
    type.field("progressId", &T::progressId)
        .field("notificationMessage", &T::notificationMessage)
        .field("sfxManagerSoundName", &T::sfxManagerSoundName)
        .field("canUse", &T::canUse)
        .message("callEvent", &T::checkProgress);
}

void sideMissionProgress::checkProgress()
{
    const auto missions = sideMissionManager::manager();
    if (!canUse || !missions)
        return;
    // Spent only once a manager is found, so a call made before then can be repeated.
    canUse = false;
    missions->updateMissionProgress(progressId);
    if (!notificationMessage.empty())
        showMissionNotice(notificationMessage);
    if (const auto sfx = sfxManager::sfx(); sfx && !sfxManagerSoundName.empty())
        sfx->PlaySingleSoundName(sfxManagerSoundName);
}

void sideMissionObject::describe(Type<sideMissionObject>& type)
{
    type.field("requiredMission", &sideMissionObject::requiredMission)
        .field("endsWithMission", &sideMissionObject::endsWithMission);
}

Routine sideMissionObject::checkMission()
{
    constexpr float waitForManager = 1;
    // Waits one second, once. If there is still no manager the object stays on.
    if (!sideMissionManager::manager())
        co_await seconds(waitForManager);
    const auto missions = sideMissionManager::manager();
    // With `endsWithMission` the check repeats each frame until the mission leaves the list;
    // without it the mission is checked once.
    while (endsWithMission && missions && missions->isMissionActive(requiredMission))
        co_await nextFrame();
    if (missions && !missions->isMissionActive(requiredMission))
        object().setActive(false);
}
