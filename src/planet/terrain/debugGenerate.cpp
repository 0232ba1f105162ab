/*
 * Rebuilds the planet on demand under a new random climate, as a development aid. The button
 * forwards to the one kept generator object, which reseeds, regenerates the atmosphere, removes
 * the scene objects manager and loads a reload scene. Separately, loadGen makes sure that manager
 * exists before it loads the planet scene.
 */
#include "planet/terrain/debugGenerate.h"

#include "foundation/persistence/persistentDataParent.h"
#include "foundation/persistence/sceneObjectsManager.h"
#include "planet/climate/atmosphereManager.h"

static const Registered<debugGenerate, genDebugButton, loadGen> registered;

void debugGenerate::describe(Type<debugGenerate>& type)
{
    type.message("reloadPlanet", &debugGenerate::reloadPlanet);
}

void debugGenerate::onStart()
{
    object().keepAcrossLoads();
    if (gen)
        object().destroy();
    else
        gen = this;
}

void debugGenerate::reloadPlanet()
{
    const auto atmosphere = atmosphereManager::atmosphere();
    if (!atmosphere)
        return;
    const int seed = Random::range(0, 1'000'000'000);
    Log::info("DEBUG GEN LOADED RANDOM SEED: {}", seed);
    // Seeding comes before the atmosphere is generated, so that its draws follow from the number
    // just logged.
    Random::seed(seed);
    atmosphere->forceGenerateAtmosphere();
    if (sceneObjectsManager::objManager)
        sceneObjectsManager::objManager->destroySelf();
    Scenes::load("debugGenReload");
}

void genDebugButton::describe(Type<genDebugButton>& type)
{
    type.message("loadNewPlanet", &genDebugButton::loadNewPlanet);
}

void genDebugButton::loadNewPlanet()
{
    if (debugGenerate::gen)
        debugGenerate::gen->reloadPlanet();
}

void loadGen::onStart()
{
    if (!sceneObjectsManager::objManager) {
        // The loader scene is built only as a source from which to copy the persistent parent.
        const auto loader = Scenes::build("loader");
        const auto holder = instantiate(*loader->find("persistentDataParent")).get<persistentDataParent>();
        holder->sceneObjMgr()->object().setActive(true);
    }
    Scenes::load("gen");
}
