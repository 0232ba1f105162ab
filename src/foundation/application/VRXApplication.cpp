/*
 * Tracks which scene counts as loaded and runs the change from one scene to another by way of the
 * blank one. LoadLevelThroughBlank stores the target and starts loading the blank scene, whose
 * script loads the target and calls OnLevelWasLoaded to raise the stored callbacks. The static
 * members hold this state, so one transition at a time can be described.
 */
#include "foundation/application/VRXApplication.h"

#include "engine/Engine.h"
#include "engine/render/Picture.h"
#include "foundation/application/Constants.h"
#include "foundation/build/vrxBuildHelper.h"
#include "foundation/build/vrxBuildInfo.h"
#include "foundation/events/StaticComponentEvents.h"

const std::string& VRXApplication::loadedLevelName()
{
    // After LoadLevel("menu") this keeps "menu" as the answer until that load is done, though
    // Scenes::current() may still name the old scene.
    const bool waitingForNamedLoad = m_NamedLoad && !m_NamedLoad->done;
    if (!waitingForNamedLoad && !Scenes::current().empty())
        m_LoadedLevelName = Scenes::current();
    return m_LoadedLevelName;
}

void VRXApplication::LoadLevel(const std::string& name)
{
    m_LoadedLevelName = name;
    m_NamedLoad = Scenes::load(name);
}

void VRXApplication::LoadLevelThroughBlank(std::string a_Name, std::function<void()> a_Callback)
{
    if (a_Callback)
        OnLevelWasLoadedEvent.add(std::move(a_Callback));
    // Set before the load starts, because the blank scene's script reads it to learn its target.
    levelToLoadAfterBlank = std::move(a_Name);
    StaticComponentEvents::Instance()->start(LoadSceneAsync(Constants::blankScene));
    isInBlankScene = true;
}

Routine VRXApplication::LoadSceneAsync(std::string a_SceneToLoad)
{
    const std::shared_ptr<SceneLoad> load = Scenes::load(a_SceneToLoad);
    // Held back first, then released once the flag is clear; with the flag already clear the loop
    // is skipped and activation is allowed at once.
    load->allowActivation = false;
    while (BlockBlankSceneLoadActivation)
        co_await nextFrame();
    load->allowActivation = true;
    while (!load->done)
        co_await nextFrame();
}

void VRXApplication::OnLevelWasLoaded(int)
{
    // Emptied first, because a handler may begin the next transition.
    std::exchange(OnLevelWasLoadedEvent, {})();
}

int VRXApplication::loadedLevel()
{
    // Asks the engine directly, so it ignores a pending LoadLevel; -1 if the scene is not in the
    // build's list.
    return vrxBuildHelper::BuildIndexOf(Scenes::current());
}

int VRXApplication::levelCount()
{
    return countOf(vrxBuildInfo::SCENES_IN_BUILD);
}

std::string VRXApplication::sceneAt(int index)
{
    return index >= 0 && index < levelCount() ? std::string(vrxBuildInfo::SCENES_IN_BUILD[index]) : "";
}

std::string VRXApplication::dataPath()
{
    return Engine::settings().contentFolder;
}

std::string VRXApplication::streamingAssetsPath()
{
    return fmt::format("{}/{}", dataPath(), streamingFolder);
}

std::string_view VRXApplication::engineVersion()
{
    // The engine is versioned with the game.
    return vrxBuildInfo::BUNDLE_VERSION;
}

void VRXApplication::CaptureScreenshot(const std::string& filename, int superSize)
{
    if (!Picture::ofScreen(superSize).save(filename))
        Log::error("Cannot write the screenshot [{}].", filename);
}
