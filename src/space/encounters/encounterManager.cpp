/*
 * Plays one encounter from a random pick to the resumed journey. A delay routine copies an
 * authored event into `chosenEncounter`, starts its visual and sets the flag for a jump or an
 * approach; then the event settles itself or waits for Yes or No. One result method speaks the
 * closing line and starts the reward or penalty, which ends in finishEncounter unless the hull
 * gives way. The steps read `chosenEncounter` after their waits, so it must stay unchanged until
 * the journey goes on.
 */
#include "space/encounters/encounterManager.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/Application.h"
#include "engine/render/Texture.h"
#include "foundation/build/ServiceSettings.h"
#include "foundation/saves/saveManager.h"
#include "space/encounters/encounterVisuals.h"
#include "space/encounters/hostileManager.h"
#include "space/ship/shipManager.h"
#include "space/starmap/starmapManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<encounterManager> registered;

constexpr const char* speaker = "Meow.2";
constexpr float leadInTime = 3;
constexpr float lineTime = 3.5f;
constexpr float noticeTime = 2.5f;
constexpr float buffetTime = 2;
constexpr float partingTime = 3;
// More than any weapon holds; each takes what it can.
constexpr int plentyOfAmmo = 1000;

void announce(const std::string& text)
{
    notificationManager::notify()->showNotification(text, noticeTime, nullptr, false);
}

void gainChunks()
{
    // An integer range leaves out its upper bound, so this gives 10 to 80 chunks.
    const int amount = Random::range(10, 81);
    chunksManager::chunks += amount;
    announce(fmt::format("+{} Chunks", amount));
}

void loseChunks()
{
    // The loss is capped at the stock, so it cannot push the stock below zero: a roll of 40
    // against 15 held takes 15, and the notice says 15 too.
    const int amount = std::min(Random::range(10, 51), chunksManager::chunks);
    chunksManager::chunks -= amount;
    announce(fmt::format("-{} Chunks", amount));
}

void gainResource(const std::string& name)
{
    const int amount = Random::range(5, 26);
    resourcesPage::resource->addResource(name, amount);
    announce(fmt::format("+{} {}", amount, name));
}

// The page takes nothing from a smaller stock, and a loss that did not happen is not announced, as with chunks.
void loseResource(const std::string& name)
{
    const int amount = Random::range(2, 11);
    if (resourcesPage::resource->removeResource(name, amount))
        announce(fmt::format("-{} {}", amount, name));
}

void refillAmmo()
{
    for (const char* key : {"laserQuantity", "bombQuantity", "chargeQuantity", "missileQuantity", "rifleQuantity"})
        saveManager::SetInt(key, plentyOfAmmo);
    announce("All weapon ammo refilled.");
}

} // namespace

void encounterManager::encounter::describe(Type<encounter>& type)
{
    type.field("name", &encounter::name)
        .field("encounterText", &encounter::encounterText)
        .field("positiveText", &encounter::positiveText)
        .field("negativeText", &encounter::negativeText)
        .field("choiceType", &encounter::choiceType)
        .field("outcomeType", &encounter::outcomeType)
        .field("positiveReward", &encounter::positiveReward)
        .field("negativeReward", &encounter::negativeReward)
        .field("visualObjectNumber", &encounter::visualObjectNumber);
}

void encounterManager::resource::describe(Type<resource>& type)
{
    type.field("resourceName", &resource::resourceName);
}

void encounterManager::describe(Type<encounterManager>& type)
{
    type.field("warpEncounters", &encounterManager::warpEncounters)
        .field("planetEncounters", &encounterManager::planetEncounters)
        .field("rateSound", &encounterManager::rateSound)
        .field("resources", &encounterManager::resources)
        .field("yesButton", &encounterManager::yesButton)
        .field("noButton", &encounterManager::noButton)
        .field("starmap", &encounterManager::starmap)
        .field("catFace", &encounterManager::catFace)
        .field("catSound", &encounterManager::catSound)
        .field("visualManager", &encounterManager::visualManager)
        .state("warpActive", &encounterManager::warpActive)
        .state("planetActive", &encounterManager::planetActive)
        .message("doRandomWarpEncounter", &encounterManager::doRandomWarpEncounter)
        .message("doRandomPlanetEncounter", &encounterManager::doRandomPlanetEncounter)
        .message("choseYes", &encounterManager::choseYes)
        .message("choseNo", &encounterManager::choseNo);
}

// The object sweeps past during the same three seconds as the lead-in, so the cat speaks when it
// has just gone by.
Routine encounterManager::delayWarpEncounter()
{
    chosenEncounter = Random::pick(warpEncounters);
    visualManager->doWarpAnimation(0, chosenEncounter.visualObjectNumber);
    co_await seconds(leadInTime);
    // Exactly one flag is left set before the event starts, because finishEncounter chooses the
    // way onward by them.
    warpActive = true;
    planetActive = false;
    co_await startEncounter();
}

Routine encounterManager::delayPlanetEncounter()
{
    chosenEncounter = Random::pick(planetEncounters);
    // The object starts to rise after two of the three lead-in seconds, so the text comes about
    // one second into its entrance.
    visualManager->doPlanetEntrance(2, chosenEncounter.visualObjectNumber);
    co_await seconds(leadInTime);
    planetActive = true;
    warpActive = false;
    co_await startEncounter();
}

// With a question this routine ends once the buttons are up, and choseYes or choseNo picks the
// event up again. An automatic event runs straight through to its result.
Routine encounterManager::startEncounter()
{
    if (chosenEncounter.choiceType != choice::automatic) {
        // A question dropped behind another line would leave Yes and No with nothing to answer: it waits its turn, and
        // so do the buttons.
        const Asset<AudioClip> sound = isRatingPrompt() ? rateSound : catSound;
        co_await npcDialogue::dialogue->showQuestion(catFace, speaker, chosenEncounter.encounterText, sound);
        co_await setChoiceState(true, 1);
        co_return;
    }
    say(chosenEncounter.encounterText);
    const outcome result = chosenEncounter.outcomeType;
    // The coin is tossed only for `random`; otherwise the authored outcome decides. With
    // `negative` the first test fails, the comparison with `positive` is false, and the result is
    // negative.
    if (result == outcome::random ? Random::range(0, 2) == 0 : result == outcome::positive)
        resultPositive();
    else
        resultNegative();
}

void encounterManager::choseYes()
{
    // The store page is an extra for the rating prompt. The answer is settled below in the same
    // way whether or not it opens.
    if (const std::string& link = ServiceSettings::get().storePage; isRatingPrompt() && !link.empty())
        Application::openUrl(link);
    answer(true);
}

void encounterManager::answer(bool yes)
{
    // The question is closed before the result speaks; in the reverse order this call would close
    // the result's own line.
    npcDialogue::dialogue->closeDialogue();
    // Positive when the button and the event's polarity agree. For `yesNegativeNoPositive` the
    // bracket is false, so No gives false == false and the positive result, while Yes gives the
    // negative one.
    if (yes == (chosenEncounter.choiceType == choice::yesPositiveNoNegative))
        resultPositive();
    else
        resultNegative();
    start(setChoiceState(false, 0));
}

Routine encounterManager::setChoiceState(bool state, float delay)
{
    co_await seconds(delay);
    yesButton->setActive(state);
    noButton->setActive(state);
}

void encounterManager::say(const std::string& line) const
{
    npcDialogue::dialogue->showDialogue(catFace, speaker, line, lineTime, catSound);
}

void encounterManager::resultPositive()
{
    say(chosenEncounter.positiveText);
    start(doPositiveReward(resultDelay()));
}

void encounterManager::resultNegative()
{
    say(chosenEncounter.negativeText);
    start(doNegativeReward(resultDelay()));
}

// Every case has to reach finishEncounter, `none` included, since that is what resumes the
// journey.
Routine encounterManager::doPositiveReward(float delay)
{
    co_await seconds(delay);
    switch (chosenEncounter.positiveReward) {
    case reward::none:
        break;
    case reward::addChunks:
        gainChunks();
        break;
    case reward::addResources:
        gainResource(Random::pick(resources).resourceName);
        break;
    case reward::addHealth:
        shipManager::hullHealth = shipManager::hullMax;
        announce("+Hull Health");
        break;
    case reward::addFuel:
        shipManager::fuel = shipManager::fuelMax;
        announce("Max Fuel");
        break;
    case reward::refillAllAmmo:
        refillAmmo();
        break;
    }
    co_await finishEncounter();
}

Routine encounterManager::doNegativeReward(float delay)
{
    co_await seconds(delay);
    switch (chosenEncounter.negativeReward) {
    case punish::none:
        break;
    case punish::loseChunks:
        loseChunks();
        break;
    case punish::loseResources:
        loseResource(Random::pick(resources).resourceName);
        break;
    case punish::loseFuel:
        shipManager::fuel = 0;
        announce("Lost all fuel.");
        break;
    case punish::loseHealth:
        // takeHullDamage finishes the encounter itself or ends in the death scene. Without the
        // return below, finishEncounter would run again, even for a destroyed ship.
        co_await takeHullDamage();
        co_return;
    }
    co_await finishEncounter();
}

// Goes on with the journey only if the ship holds.
Routine encounterManager::takeHullDamage()
{
    starmap->doVisualMove(buffetTime);
    co_await seconds(buffetTime);
    // The strike goes through hostileManager, which also sets off the explosions; the returned
    // verdict picks the notice and the way onward.
    const bool survived = get<hostileManager>()->strikeHull(Random::range(1.f, 3.f));
    announce(survived ? "Took hull damage." : "Took critical hull damage.");
    if (survived) {
        co_await finishEncounter();
    } else {
        co_await seconds(2);
        co_await starmap->fadeToDeathScene();
    }
}

// Plays the departure and hands control back to the starmap. An approach without a visual also
// runs the exit, but it moves a carrier whose objects are hidden.
Routine encounterManager::finishEncounter()
{
    if (planetActive)
        visualManager->doPlanetExit(0);
    co_await seconds(partingTime);
    if (planetActive)
        start(starmap->fadeToPlanetScene());
    if (warpActive)
        start(starmap->finishSystemTravel(2));
    // Cleared last, because the tests above read the flags after the pause. The transitions are
    // started rather than awaited, so the clearing does not wait for them.
    planetActive = warpActive = false;
}
