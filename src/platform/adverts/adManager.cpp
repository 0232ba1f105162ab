#include "platform/adverts/adManager.h"

static const Registered<adManager> registered;

void adManager::describe(Type<adManager>& type)
{
    // No scene asks for an advert. The hook keeps its contract for one that does.
    type.unplaced(Unplaced::unused);
    type.field("gameId", &adManager::gameId).message("ShowAd", &adManager::ShowAd).message("doAd", &adManager::doAd);
}

void adManager::ShowAd(Ref<SceneObject> returnCall)
{
    if (returnCall)
        toReturn = returnCall;
    checkReturn();
}

void adManager::checkReturn()
{
    if (const Ref<SceneObject> receiver = std::exchange(toReturn, nullptr))
        receiver->send("adCompleted");
}

Routine adManager::WaitForAd()
{
    const float scale = Time::scale();
    Time::setScale(0);
    co_await nextFrame();
    Time::setScale(scale);
}
