/*
 * Logs the build on start and goes straight on to the menu scene. The scene can also send LoadGame
 * or ManagedPrivacyPolicy as messages, and both end in the same load.
 */
#include "foundation/startup/loaderManager.h"

#include "engine/storage/Preferences.h"
#include "foundation/build/vrxBuildInfo.h"

static const Registered<loaderManager> registered;

void loaderManager::describe(Type<loaderManager>& type)
{
    type.field("privacyPolicyUI", &loaderManager::privacyPolicyUI)
        .message("LoadGame", &loaderManager::LoadGame)
        .message("ManagedPrivacyPolicy", &loaderManager::ManagedPrivacyPolicy);
}

void loaderManager::onStart()
{
    Log::info("Loaded build v{} revision [{}].", vrxBuildInfo::FULL_BUILD_VERSION,
              vrxBuildInfo::VERSION_CONTROL_REVISION);
    LoadGame();
}

void loaderManager::LoadGame()
{
    Scenes::load("menu");
}

// A check of zero or less stores nothing, yet the menu loads either way.
void loaderManager::ManagedPrivacyPolicy(int check)
{
    // Nobody is signed in yet, so this bypasses the save facade.
    if (check > 0)
        Preferences::setInt("acceptedPolicy", 1);
    LoadGame();
}
