#include "foundation/application/BlankSceneScript.h"

#include "foundation/application/VRXApplication.h"
#include "foundation/build/vrxBuildHelper.h"
#include "foundation/bundles/vrxAssetBundleManager.h"
#include "foundation/events/StaticComponentEvents.h"

namespace {

// Frames for which the blank scene is shown before the target's load stalls the picture.
constexpr int framesToWait = 2;

const Registered<BlankSceneScript> registered;

void finishTransition()
{
    VRXApplication::isInBlankScene = false;
    VRXApplication::OnLevelWasLoaded(0);
}

} // namespace

void BlankSceneScript::GetStreamingLevelProgress(float& progressComplete, float& totalAmount) const
{
    if (!vrxBuildHelper::HasSceneInBuild(VRXApplication::levelToLoadAfterBlank))
        return;
    progressComplete += VRXApplication::GetStreamProgressForLevel(VRXApplication::levelToLoadAfterBlank);
    ++totalAmount;
}

void BlankSceneScript::onStart()
{
    start(loadTarget());
}

Routine BlankSceneScript::loadTarget()
{
    // The first run comes at the end of the frame that loads the scene.
    co_await nextFrame();
    const std::string& target = VRXApplication::levelToLoadAfterBlank;
    requestBundles();
    while (!m_AssetBundlesLoaded || !VRXApplication::CanStreamedLevelBeLoaded(target))
        co_await nextFrame();
    for (int waited = 0; waited < framesToWait; ++waited)
        co_await nextFrame();

    Template::releaseUnused();
    AssetKind::releaseUnused();
    if (LOAD_ASYNC) {
        StaticComponentEvents::Instance()->start(LoadSceneAsync(target));
    } else {
        VRXApplication::LoadLevel(target);
        finishTransition();
    }
}

void BlankSceneScript::requestBundles()
{
    // While the game quits there is no manager to ask, and nothing to wait for.
    const Ref<vrxAssetBundleManager> bundles = vrxAssetBundleManager::Instance();
    if (!bundles) {
        m_AssetBundlesLoaded = true;
        return;
    }
    bundles->LoadAssetBundlesForScene(VRXApplication::levelToLoadAfterBlank, [self = Ref(*this)](bool) {
        if (self)
            self->m_AssetBundlesLoaded = true;
    });
}

Routine BlankSceneScript::LoadSceneAsync(std::string a_SceneToLoad)
{
    const std::shared_ptr<SceneLoad> load = Scenes::load(a_SceneToLoad);
    while (!load->done)
        co_await nextFrame();
    finishTransition();
}
