/*
 * Runs the solar system page: it builds a ring for each orbit drawn, lets the player select a body
 * and lands on it. Clicks on models arrive through update and those on buttons through
 * planetManager, and both end in select. That stores the destination in current, from which the
 * texts, the lock and the landing all work. The random generator must have been given the star's
 * seed before generatePlanets runs.
 */
#include "space/system/solarsystemManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/props/propSaveSystem.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/conditionManager.h"
#include "planet/names/nameGenerator.h"
#include "space/flight/flightPlanetsManager.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapManager.h"
#include "space/system/planetManager.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"

namespace {

const Registered<solarsystemManager> registered;

constexpr float doubleTapTime = 0.2f;
constexpr float stickDeadZone = 0.25f;
constexpr float pickDistance = 100;
constexpr float innerRingScale = 0.2f;
constexpr float ringScaleStep = 0.15f;

constexpr Color coldColor{0, 0.5f, 1, 1};
constexpr Color hotColor{1, 0.25f, 0, 1};

void shade(const SceneObject& model, Color inner, Color rim)
{
    Material& material = model.get<Renderer>()->material();
    material.setColor("_InnerColor", inner);
    material.setColor("_RimColor", rim);
}

void show(Text& line, std::string text, Color color = Color::white)
{
    line.text = std::move(text);
    line.color = color;
}

const Destination& planetOnRingOf(const SceneObject& model)
{
    // Works only for a direct child of a ring. For the station it gives the planet of the same
    // ring, from which the station is derived.
    return model.parent()->get<planetManager>()->info();
}

} // namespace

void solarsystemManager::describe(Type<solarsystemManager>& type)
{
    type.field("ring", &solarsystemManager::ring)
        .field("sun", &solarsystemManager::sun)
        .field("cam", &solarsystemManager::cam)
        .field("rimColor", &solarsystemManager::rimColor)
        .field("innerColor", &solarsystemManager::innerColor)
        .field("selectRimColor", &solarsystemManager::selectRimColor)
        .field("selectInnerColor", &solarsystemManager::selectInnerColor)
        .field("nameGen", &solarsystemManager::nameGen)
        .field("atmos", &solarsystemManager::atmos)
        .field("flightPlanet", &solarsystemManager::flightPlanet)
        .field("landGoButton", &solarsystemManager::landGoButton)
        .field("planetNameText", &solarsystemManager::planetNameText)
        .field("tempText", &solarsystemManager::tempText)
        .field("atmosphereText", &solarsystemManager::atmosphereText)
        .field("seedText", &solarsystemManager::seedText)
        .field("conditionText", &solarsystemManager::conditionText)
        .field("selectClick", &solarsystemManager::selectClick)
        .state("canLand", &solarsystemManager::canLand)
        .message("loadPlanet", &solarsystemManager::loadPlanet);
}

void solarsystemManager::generatePlanets(const std::string& sysName)
{
    flightPlanet->clearPlanets();
    // "Vega System" becomes "Vega", so that its station is called "Vega Station".
    systemName = replaceAll(sysName, " System", "");
    // The list is emptied here because its size counts the new rings below, both as the index for
    // flightPlanet and for the scale in addRing.
    for (const Ref<SceneObject>& old : std::exchange(rings, {}))
        old->destroy();
    planets.clear();
    // addRing sets storyPlanet only on a match, so without this a system with no mission would
    // keep the old reference.
    curSelected = storyPlanet = nullptr;
    sun->setActive(true);

    // All orbits are drawn before the first round of the loop, so nothing done in it can shift the
    // seeds.
    for (Orbit& orbit : drawOrbits(*nameGen, *atmos)) {
        orbit.planet = orbit.planet.asTheStoryHasIt();
        flightPlanet->setPlanetRotation(countOf(rings), orbit, systemName);
        addRing(orbit);
    }
    // Has to wait for the last ring, as only then are the station and the mission's body known.
    shadeAll();
}

void solarsystemManager::addRing(const Orbit& orbit)
{
    const bool first = rings.empty();
    SceneObject& made = instantiateUnder(*ring, object());
    // Read before this ring joins the list, so the scales are 0.2, 0.35 and 0.5 from the inside
    // out.
    made.setLocalScale(Vec3::one * (innerRingScale + ringScaleStep * static_cast<float>(rings.size())));
    made.setLocalEulerAngles({270, static_cast<float>(orbit.angle), 0});
    rings.emplace_back(made);

    planetManager& contents = *made.get<planetManager>();
    // Comes first because the button reaches this page through its ring.
    contents.getManager(this);
    contents.setPlanetInfo(orbit.planet, first);
    planets.push_back(contents.planet);
    if (first && starmapController::controller && starmapController::controller->usingController)
        contents.forceSelect();

    if (orbit.hasStation) {
        station = contents.station;
        contents.setAsStation();
        if (storyManager::story()->isStoryStation(starmapManager::shipPos))
            storyPlanet = station;
    } else {
        contents.disableStation();
    }
    // There is one mark for the whole system: a match here replaces a station marked just above.
    if (storyManager::story()->isStoryPlanet(orbit.planet.seed))
        storyPlanet = contents.planet;
}

void solarsystemManager::doSystemButtonDestroy()
{
    // The name must stay equal to the message that planetManager describes.
    object().broadcast("destroyButtons");
}

void solarsystemManager::clearPlanetInfo()
{
    for (const Ref<Text>& line : {planetNameText, tempText, atmosphereText, seedText, conditionText})
        line->text.clear();
}

void solarsystemManager::update()
{
    doubleTapCounter += Time::realDelta();
    if (std::abs(Input::axis("MoveHorizontal")) > stickDeadZone ||
        std::abs(Input::axis("MoveVertical")) > stickDeadZone)
        cancelDoubleTap();
    // A click on a button is left to that button, which selects by itself. Handled here too, the
    // same click could count as a double tap and land at once.
    if (!Input::pressed(MouseButton::left) || Pointer::isOnWidget())
        return;
    if (const auto hit = Physics::raycast(cam->rayThrough(Input::pointer()), pickDistance)) {
        const Ref<SceneObject> model = hit->object();
        if (std::ranges::count(planets, model) > 0)
            selectedPlanet(model);
        else if (model == station)
            selectedStation(model);
    }
}

bool solarsystemManager::isDoubleTapOn(Ref<SceneObject> model) const
{
    // The counter restarts with each selection: a second tap after 0.15 seconds lands, one after
    // 0.25 selects again.
    return model == curSelected && doubleTapCounter < doubleTapTime;
}

void solarsystemManager::select(Ref<SceneObject> model, const Destination& destination)
{
    doubleTapCounter = 0;
    curSelected = model;
    current = destination;
    // The scene is chosen even for a locked planet; only canLand holds back the landing.
    current.chooseScene();
    canLand = !current.isLocked();
    landGoButton->setActive(canLand);
    // One docks at a station.
    if (const Ref<SceneObject> caption = landGoButton->find("text"))
        if (const Ref<Text> words = caption->get<Text>())
            words->text = model == station ? "Dock" : "Land";

    get<AudioSource>()->playOneShot(selectClick);
    // Restores the body selected before. It must precede the highlight below, which it would
    // otherwise wipe out.
    shadeAll();
    shade(*model, selectInnerColor, selectRimColor);
    // Callers fill in only the lines they need, so those of the previous body have to go first.
    clearPlanetInfo();
    planetNameText->text = current.name;
}

void solarsystemManager::selectedPlanet(Ref<SceneObject> planet)
{
    // Asked before select, which restarts the counter and makes this model the current one;
    // afterwards every tap would pass as the second.
    if (isDoubleTapOn(planet)) {
        loadPlanet();
        return;
    }
    select(planet, planetOnRingOf(*planet));
    // The colour is set as well, since selectedStation may have left this line green.
    show(*tempText, fmt::format("Temperature: {}°", std::lround(current.temp)));
    atmosphereText->text = fmt::format("Atmosphere: {}%", std::lround(current.density));
    if (!canLand) {
        show(*conditionText, "No Landing Data");
        return;
    }
    showCondition();
    // A mission takes precedence over an earlier visit, as both share one line.
    if (planet == storyPlanet)
        show(*seedText, "Mission Location", Color::green);
    else if (propSaveSystem::sys && propSaveSystem::sys->checkPlanetExists(current.seed))
        show(*seedText, "Already Visited", Color::magenta);
}

// Only advice: nobody is refused for cold or heat. Unlike the planet's own harm, it counts a key below 1 as no upgrade.
void solarsystemManager::showCondition()
{
    // An empty answer means that no resistance is needed. Otherwise a missing upgrade gives a
    // warning by sign: -50 is too cold, while a planet above zero is too hot.
    const std::string_view resistance = conditionManager::resistanceFor(current.temp);
    if (resistance.empty() || saveManager::GetInt(resistance) >= 1)
        show(*conditionText, "Safe to land");
    else if (current.temp < 0)
        show(*conditionText, "Too cold!", coldColor);
    else
        show(*conditionText, "Too hot!", hotColor);
}

void solarsystemManager::selectedStation(Ref<SceneObject> model)
{
    // Ignored whole while the cat talks: were it to allow landing first, a locked planet that is still the selection
    // could then be landed on.
    if (npcDialogue::dialogueActive)
        return;
    if (isDoubleTapOn(model)) {
        loadPlanet();
        return;
    }
    select(model, planetOnRingOf(*model).station(systemName));
    if (model == storyPlanet)
        show(*tempText, "Mission Location", Color::green);
}

void solarsystemManager::deselectedPlanet(Ref<SceneObject> model)
{
    // Despite its name, storyPlanet may be the station, which then turns green in the same way.
    if (model == storyPlanet)
        shade(*model, Color::black, Color::green);
    else
        shade(*model, innerColor, rimColor);
}

void solarsystemManager::shadeAll()
{
    // Relies on the station being set: drawOrbits gives one to exactly one orbit, and addRing
    // stores it.
    deselectedPlanet(station);
    for (const Ref<SceneObject>& planet : planets)
        deselectedPlanet(planet);
}

std::vector<Ref<SceneObject>> solarsystemManager::bodies() const
{
    // A copy, so adding the station leaves the list of planets alone. The buttons use it to keep
    // their labels off other bodies.
    std::vector<Ref<SceneObject>> all = planets;
    all.push_back(station);
    return all;
}

void solarsystemManager::loadPlanet()
{
    // The selection is tested too, because generatePlanets clears it but leaves current and
    // canLand from the former system.
    if (npcDialogue::dialogueActive || !canLand || !curSelected)
        return;
    current.land(false);
}
