/*
 * Opens a story planet's scene behind a cover and has the pod dropped into it. staticPlanetLoad
 * fades the screen out and shows the loading screen, waits briefly, uncovers the scene, then
 * copies the climate and name of its story step into the static values that other classes read. A
 * step that is already behind the player also brings a reminder. staticLandingPoint works on its
 * own beside it: it looks for the pod frame by frame and hands it the landing place. The two share
 * no state and don't wait for each other.
 */
#include "space/pod/staticPlanetLoad.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "foundation/startup/loadingScreen.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/nameGenerator.h"
#include "planet/props/scenePropsManager.h"
#include "player/placement/playerPlacement.h"
#include "space/pod/podManager.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<staticPlanetLoad, staticLandingPoint> registered;

// Seconds.
constexpr float coverTime = 0.5f;
constexpr float reminderDelay = 2;
constexpr float reminderTime = 3.5f;

// One look a frame, so at 60 frames a second the search lasts a little over 8 s.
constexpr int mostLooksForPod = 501;

} // namespace

void staticPlanetLoad::describe(Type<staticPlanetLoad>& type)
{
    type.field("storyId", &staticPlanetLoad::storyId)
        .field("autoColorPlanet", &staticPlanetLoad::autoColorPlanet)
        .field("avatar", &staticPlanetLoad::avatar)
        .field("catSound", &staticPlanetLoad::catSound);
}

void staticPlanetLoad::onStart()
{
    // The fader, the loading screen and the props may each be absent from a scene, so each is
    // tested before use.
    if (const auto props = scenePropsManager::props())
        props->clearLandingNodes();
    if (faderManager::fader)
        faderManager::fader->setToFaded();
    if (loadingScreen::screen)
        loadingScreen::screen->turnOnLoading();
    start(delayLoad());
}

Routine staticPlanetLoad::delayLoad()
{
    co_await seconds(coverTime);
    // Recolours while the cover is still up, so the change of colours comes before the fade-in
    // starts.
    if (const auto atmosphere = atmosphereManager::atmosphere(); atmosphere && autoColorPlanet)
        atmosphere->resetGameColors();
    if (faderManager::fader)
        faderManager::fader->doFadeIn();
    if (loadingScreen::screen)
        loadingScreen::screen->turnOffLoading();
    // A scene that is only being looked at has no story.
    if (!storyManager::story())
        co_return;
    applyStoryPlanet();

    // With the story at step 5, a planet of step 3 brings the reminder; the planet of step 5
    // itself does not.
    if (storyId < storyManager::storyId) {
        co_await seconds(reminderDelay);
        if (npcDialogue::dialogue)
            npcDialogue::dialogue->showDialogue(avatar, "Meow.2",
                                                "You have already completed this mission, but feel free to replay it.",
                                                reminderTime, catSound);
    }
}

void staticPlanetLoad::applyStoryPlanet() const
{
    const storyManager::staticPlanet& planet = storyManager::story()->getPlanetStory(storyId);
    atmosphereManager::planetTemperature = planet.planetTemp;
    atmosphereManager::atmosphereDensity = planet.planetAtmosphere;
    atmosphereManager::livability = planet.planetLivability;
    atmosphereManager::windSpeed = planet.planetWindspeed;
    nameGenerator::planetName = planet.planetName;
    // Comes last, so that the pod is asked to reset its display when the new climate and name are
    // already set.
    if (const auto pod = podManager::pod())
        pod->resetDisplay();
}

void staticLandingPoint::describe(Type<staticLandingPoint>& type)
{
    type.field("landRotation", &staticLandingPoint::landRotation).field("target", &staticLandingPoint::target);
}

Routine staticLandingPoint::dropPod()
{
    // A target set beforehand skips the search. Otherwise the pod may turn up some frames later,
    // so each failed look waits a frame; after the last one the drop is given up without a
    // message.
    for (int looks = 0; !target && looks < mostLooksForPod; ++looks) {
        target = podManager::pod();
        if (!target)
            co_await nextFrame();
    }
    if (!target)
        co_return;
    // An enabled fixed start means the scene places the player itself, so the pod isn't asked to
    // carry anyone. The pod's own movePlayer can still overrule this in setDropPoint.
    const bool hasFixedStart = std::ranges::any_of(Scenes::findAll<staticPlayerPosition>(),
                                                   [](const auto& start) { return start->isEnabled(); });
    target->setDropPoint(object().position(), landRotation, !hasFixedStart);
}
