/*
 * Narrows four engine callbacks down to a single progress report: fireOn lets only the chosen
 * condition through to doActivate, which can also be called as a message whatever the condition.
 */
#include "platform/achievements/achievementTrigger.h"

static const Registered<achievementTrigger> registered;

void achievementTrigger::describe(Type<achievementTrigger>& type)
{
    type.field("triggerType", &achievementTrigger::triggerType)
        .field("id", &achievementTrigger::id)
        .state("used", &achievementTrigger::used)
        .message("doActivate", &achievementTrigger::doActivate);
}

void achievementTrigger::doActivate()
{
    // The flag is set before id is looked at, so a trigger without an id is used up as well.
    // Setting it ahead of the report also stops a nested call from reporting twice.
    if (!std::exchange(used, true) && id)
        achievements::UpdateAchievementStatus(*id, 1);
}

void achievementTrigger::fireOn(triggerTypes condition)
{
    if (condition == triggerType)
        doActivate();
}
