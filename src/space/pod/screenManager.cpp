/*
 * Shows the planet's readings, a saying or the take-off prompt, and turns touches on the screen
 * into a confirmed departure. Touches come either from a mouse click that update traces through
 * the camera or from the doRaycastEvent message, and both end in touchedScreen. The first touch
 * asks for confirmation, the next tells the pod to take off. podManager reports the player's
 * coming and going, and playerHere and setToConfirm hold the state between those calls. The
 * readings are copied from static values of the climate and name classes, so they change on screen
 * only when they are filled in again.
 */
#include "space/pod/screenManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/nameGenerator.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<screenManager> registered;

constexpr float actionReach = 8;
constexpr float pointerReach = 100;
// Seconds in which the scene sets the planet's climate.
constexpr float fillDelay = 0.5f;

// By controllerTypes.
using Wordings = std::array<std::string_view, 3>;
// The order has to follow the numeric values of controllerTypes, since forDevice uses the type as
// an index. The wide gap in the third wording leaves room for a button glyph.
constexpr Wordings prompts{"Tap here to depart", "Press E here to depart", "Press       to depart"};
constexpr Wordings questions{"Tap again to take off.", "Press E again to take off.", "Press       again to take off."};

std::string_view forDevice(const Wordings& wordings)
{
    // With at, a controller type beyond the three wordings throws instead of reading past the
    // array.
    return wordings.at(static_cast<std::size_t>(controllerTypeManager::controllerType()));
}

} // namespace

void screenManager::saying::describe(Type<saying>& type)
{
    type.field("lines", &saying::lines);
}

void screenManager::describe(Type<screenManager>& type)
{
    type.field("cam", &screenManager::cam)
        .field("departText", &screenManager::departText)
        .field("planetName", &screenManager::planetName)
        .field("planetPressure", &screenManager::planetPressure)
        .field("planetTemp", &screenManager::planetTemp)
        .field("sayingText", &screenManager::sayingText)
        .field("podM", &screenManager::podM)
        .field("sayings", &screenManager::sayings)
        .field("topConsoleButton", &screenManager::topConsoleButton)
        .field("bottomConsoleButton", &screenManager::bottomConsoleButton)
        .state("playerHere", &screenManager::playerHere)
        .state("setToConfirm", &screenManager::setToConfirm)
        .message("doRaycastEvent", &screenManager::doRaycastEvent);
}

void screenManager::onEnable()
{
    hidePrompt();
    // The lines are switched on at once, but their text follows after fillDelay, when the scene
    // has set its climate.
    showPlanetLines(true);
    sayingText->text.clear();
    start(fillPlanetLinesSoon());
}

void screenManager::update()
{
    if (!playerHere || !Input::pressed(MouseButton::left) || Pointer::isOnWidget() || pauseManager::IsPaused())
        return;
    // With a gun drawn in the cabin, the click is a shot.
    if (Input::pressed("Shoot") && !playerWeapons::manager()->holstered)
        return;
    if (const auto hit = Physics::raycast(cam->rayThrough(Input::pointer()), pointerReach)) {
        Log::info("{}", hit->object().name());
        // Only a ray that ends on this very object counts as a touch; a click that hits something
        // else is logged and dropped.
        if (&hit->object() == &object())
            touchedScreen();
    }
}

// The sender supplies the distance, so the reach is checked here; the click path has its own,
// longer ray.
void screenManager::doRaycastEvent(float dist)
{
    if (dist < actionReach && playerHere)
        touchedScreen();
}

void screenManager::touchedScreen()
{
    if (!setToConfirm) {
        playerConfirm();
        return;
    }
    // setToConfirm stays true after this, so further touches come here again; doTakeOff ignores
    // them while its take-off is under way.
    podM->doTakeOff();
    playerTookOff();
}

void screenManager::playerArrived()
{
    playerHere = true;
    departText->setActive(true);
    showPlanetLines(false);
    // The prompt is built anew on each arrival, so it fits the input device and the planet name of
    // that moment. The device is not looked at again until the text next changes.
    departText->get<TextMesh>()->text =
        fmt::format("{}\nfrom {}.", forDevice(prompts), trimmed(nameGenerator::planetName));
    showGlyph(topConsoleButton);
    sayingText->text.clear();
}

void screenManager::playerConfirm()
{
    setToConfirm = true;
    departText->get<TextMesh>()->text = fmt::format("Are you sure?\n{}", forDevice(questions));
    showGlyph(bottomConsoleButton);
}

void screenManager::playerTookOff()
{
    departText->get<TextMesh>()->text = "Take off initiated.";
    showGlyph(nullptr);
}

void screenManager::playerLeft()
{
    hidePrompt();
    showPlanetLines(false);
    sayingText->text.clear();
}

// Brings back the view of the descent and fills it without the delay of onEnable, so the new
// climate and name must already be in place.
void screenManager::doReset()
{
    hidePrompt();
    showPlanetLines(true);
    fillPlanetLines();
}

void screenManager::showSaying()
{
    // The texts are emptied but their objects stay as they are; playerArrived and playerLeft are
    // what switch the planet's lines off.
    for (const Ref<TextMesh>& line : {planetName, planetPressure, planetTemp, sayingText})
        line->text.clear();
    if (sayings.empty())
        return;
    for (const std::string& line : Random::pick(sayings).lines)
        sayingText->text += sayingText->text.empty() ? line : "\n" + line;
}

Routine screenManager::fillPlanetLinesSoon()
{
    co_await seconds(fillDelay);
    fillPlanetLines();
}

void screenManager::fillPlanetLines()
{
    planetName->text = nameGenerator::planetName;
    // Rounds to the nearest whole number, halves away from zero: 49.6 reads as 50, and -2.5 as -3.
    planetPressure->text = fmt::format("Pressure: {}%", std::lround(atmosphereManager::atmosphereDensity));
    planetTemp->text = fmt::format("Temp: {} Degrees", std::lround(atmosphereManager::planetTemperature));
}

void screenManager::showPlanetLines(bool shown)
{
    for (const Ref<TextMesh>& line : {planetName, planetPressure, planetTemp})
        line->object().setActive(shown);
}

void screenManager::hidePrompt()
{
    // Clearing setToConfirm with the prompt means that a player who was asked, left and came back
    // is asked again.
    playerHere = setToConfirm = false;
    departText->setActive(false);
    showGlyph(nullptr);
}

// And hides the other. Only a controller's wording has a gap for one.
void screenManager::showGlyph(Ref<SceneObject> wanted)
{
    const bool hasGap = controllerTypeManager::controllerType() == controllerTypeManager::controllerTypes::controller;
    for (const Ref<SceneObject>& glyph : {topConsoleButton, bottomConsoleButton})
        if (glyph)
            glyph->setActive(hasGap && glyph == wanted);
}
