/*
 * Runs the encounters with a hostile ship, a trader, an abandoned vessel and an asteroid field.
 * For the first three a setup method brings up the other ship and asks a question; buttons appear
 * once there has been time to read it, and the chosen handler closes the menu and leads to the
 * next menu or scene. The asteroid field asks nothing and leads straight on. The bargaining
 * handlers share the toll rolled in doHostileSetup, and the trader and the vessel share one pair
 * of buttons, told apart by `useForAbandon`.
 */
#include "space/encounters/hostileManager.h"

#include "economy/shops/traderUI.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "space/encounters/encounterVisuals.h"
#include "space/ship/shipManager.h"
#include "space/starmap/starmapManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<hostileManager> registered;

constexpr const char* speaker = "meow.2";
constexpr int hostileKinds = 3;
constexpr float lineTime = 3;
constexpr float hagglePause = 0.75f;
constexpr float escapeTime = 2;
constexpr Vec3 traderMooring{6, -2.5f, 32};

} // namespace

void hostileManager::bargainResource::describe(Type<bargainResource>& type)
{
    type.field("resourceName", &bargainResource::resourceName).field("quantityPref", &bargainResource::quantityPref);
}

void hostileManager::describe(Type<hostileManager>& type)
{
    type.field("catIcon", &hostileManager::catIcon)
        .field("dialogueSound", &hostileManager::dialogueSound)
        .field("resources", &hostileManager::resources)
        .field("retreatButton", &hostileManager::retreatButton)
        .field("bargainButton", &hostileManager::bargainButton)
        .field("attackButton", &hostileManager::attackButton)
        .field("bargainYesButton", &hostileManager::bargainYesButton)
        .field("bargainNoButton", &hostileManager::bargainNoButton)
        .field("tradeYesButton", &hostileManager::tradeYesButton)
        .field("tradeNoButton", &hostileManager::tradeNoButton)
        .field("abandonNo", &hostileManager::abandonNo)
        .field("abandonYes", &hostileManager::abandonYes)
        .field("trade", &hostileManager::trade)
        .field("starmap", &hostileManager::starmap)
        .field("bargainNoText", &hostileManager::bargainNoText)
        .field("explosionPos", &hostileManager::explosionPos)
        .field("explosionParticle", &hostileManager::explosionParticle)
        .field("tradeShip", &hostileManager::tradeShip)
        .field("abandonedShip", &hostileManager::abandonedShip)
        .field("enemyShips", &hostileManager::enemyShips)
        .state("resQuantity", &hostileManager::resQuantity)
        .state("randHostileType", &hostileManager::randHostileType)
        .state("encounterActive", &hostileManager::encounterActive)
        .message("doHostileSetup", &hostileManager::doHostileSetup)
        .message("doTradeSetup", &hostileManager::doTradeSetup)
        .message("doAbandonedSetup", &hostileManager::doAbandonedSetup)
        .message("doAsteroidFieldSetup", &hostileManager::doAsteroidFieldSetup)
        .message("choseFight", &hostileManager::choseFight)
        .message("choseBargain", &hostileManager::choseBargain)
        .message("choseYesBargain", &hostileManager::choseYesBargain)
        .message("choseNoBargain", &hostileManager::choseNoBargain)
        .message("choseFlee", &hostileManager::choseFlee)
        .message("choseTradeYes", &hostileManager::choseTradeYes)
        .message("choseTradeNo", &hostileManager::choseTradeNo);
}

// The kind is rolled at the start and saved at once, so the model that doHostileSetup shows later
// matches the saved number.
void hostileManager::onStart()
{
    randHostileType = Random::range(0, hostileKinds);
    saveManager::SetInt("encounterType", randHostileType);
}

void hostileManager::update()
{
    // Each frame closes a share of the remaining gap, so the ship slows as it nears its mooring:
    // at 60 frames a second, a thirtieth of the gap.
    if (showTradeShip)
        tradeShip->setLocalPosition(lerp(tradeShip->localPosition(), traderMooring, 2 * Time::delta()));
}

// The question is taken by value so that the text lives in the routine's own frame across the
// waits.
Routine hostileManager::ask(std::string question, float timeToRead)
{
    co_await npcDialogue::dialogue->showQuestion(catIcon, speaker, question, dialogueSound);
    co_await seconds(timeToRead);
}

void hostileManager::say(const std::string& line) const
{
    npcDialogue::dialogue->showDialogue(catIcon, speaker, line, lineTime, dialogueSound);
}

// Callers pass a fade they have already created, so the delay works because a Routine does not run
// until it is awaited or started.
Routine hostileManager::leaveAfter(float delay, Routine fade)
{
    co_await seconds(delay);
    co_await fade;
}

// The hostile ship

void hostileManager::doHostileSetup()
{
    encounterActive = true;
    // The toll is settled here, 5 to 24 of one resource, and not in choseBargain, so declining and
    // asking again brings the same price.
    randResource = Random::range(0, countOf(resources));
    resQuantity = Random::range(5, 25);
    enemyShips->startEnemyShip(randHostileType);
    start(openMenu());
}

Routine hostileManager::openMenu()
{
    if (!npcDialogue::dialogue) {
        Log::error("NPC Dialogue not available!");
        co_return;
    }
    co_await ask("Found a hostile ship incoming. What do you want to do?", 1);
    hostileMenuState(true);
}

void hostileManager::hostileMenuState(bool state)
{
    for (const Ref<SceneObject>& button : {retreatButton, bargainButton, attackButton})
        button->setActive(state);
}

// `canBargain` must be up to date before the menu opens, since it sets both the label and whether
// Yes is offered. On closing, `state` is false and both buttons go off whatever it holds.
void hostileManager::bargainMenuState(bool state)
{
    bargainNoText->text = canBargain ? "No thanks." : "Okay.";
    // In this order, so that paying has the focus when it is possible.
    bargainNoButton->setActive(state);
    bargainYesButton->setActive(state && canBargain);
}

void hostileManager::closeAllHostileButtons()
{
    npcDialogue::dialogue->closeDialogue();
    hostileMenuState(false);
    bargainMenuState(false);
}

void hostileManager::choseFight()
{
    start(starmap->fadeToCombatScene());
    closeAllHostileButtons();
}

Routine hostileManager::choseBargain()
{
    closeAllHostileButtons();
    co_await seconds(hagglePause);
    // An exact match is enough: a toll of 12 can be paid with 12 in stock, but not with 11.
    canBargain = saveManager::GetInt(demanded().quantityPref) >= resQuantity;
    const std::string price = fmt::format("{} {}", resQuantity, demanded().resourceName);
    const std::string line = canBargain ? "They want " + price + ". Trade for your safety?"
                                        : "They asked for " + price + ". You don't have enough to bargain.";
    co_await ask(line, hagglePause);
    bargainMenuState(true);
}

// Has no await of its own, so the toll is paid during the call itself; the returned routine holds
// just the delay and the fade.
Routine hostileManager::choseYesBargain()
{
    closeAllHostileButtons();
    const bargainResource& toll = demanded();
    notificationManager::notify()->showNotification(fmt::format("-{} {}", resQuantity, toll.resourceName), 2, nullptr,
                                                    false);
    // Yes is shown only when choseBargain found enough in stock, so the difference stays at zero
    // or above: 12 less 12 leaves 0.
    saveManager::SetInt(toll.quantityPref, saveManager::GetInt(toll.quantityPref) - resQuantity);
    return leaveAfter(2, starmap->fadeToPlanetScene());
}

Routine hostileManager::choseNoBargain()
{
    closeAllHostileButtons();
    co_await seconds(hagglePause);
    co_await openMenu();
}

Routine hostileManager::choseFlee()
{
    const float damage = Random::range(1.f, 3.6f);
    closeAllHostileButtons();
    starmap->doVisualMove(escapeTime);
    co_await seconds(escapeTime);

    const bool unharmed = Random::range(0, 2) == 0;
    // An even chance decides whether the ship is hit at all. When it is not, the `||` stops before
    // strikeHull, so there is neither damage nor explosion, and the rolled damage goes unused.
    const bool survived = unharmed || strikeHull(damage);
    if (unharmed)
        say("You were able to leave unharmed.");
    else if (survived)
        say("You fled, but took some hull damage.");
    else
        say("Critical damage taken. Your hull has been destroyed.");
    co_await seconds(lineTime);

    npcDialogue::dialogue->closeDialogue();
    start(survived ? starmap->fadeToPlanetScene() : starmap->fadeToDeathScene());
}

// Returns the verdict at once while the explosions run on by themselves. At one every quarter
// second, the 5 of a surviving ship take 1.25 seconds and the 10 of a lost one 2.5.
bool hostileManager::strikeHull(float damage)
{
    const bool held = shipManager::survivesHullDamage(damage);
    start(doExplosions(held ? 5 : 10));
    return held;
}

Routine hostileManager::doExplosions(int count)
{
    co_await endOfFrame();
    for (int made = 0; made < count; ++made) {
        const Vec3 offset{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f), 0};
        instantiate(*explosionParticle, explosionPos->position() + offset);
        co_await seconds(0.25f);
    }
}

// The trader and the abandoned vessel

void hostileManager::doTradeSetup()
{
    encounterActive = true;
    start(openTradeMenu());
    // From here update() draws the ship to its mooring.
    showTradeShip = true;
    tradeShip->setActive(true);
}

Routine hostileManager::openTradeMenu()
{
    if (!npcDialogue::dialogue)
        co_return;
    co_await ask("A trading ship approaches. Would you like to trade?", 1);
    tradeMenuState(true);
}

void hostileManager::doAbandonedSetup()
{
    encounterActive = true;
    // Sends the shared Yes button to the vessel instead of the trade menu.
    useForAbandon = true;
    abandonedShip->setActive(true);
    start(openAbandonMenu());
}

Routine hostileManager::openAbandonMenu()
{
    if (!npcDialogue::dialogue)
        co_return;
    co_await ask("You encounter an abandoned Vessel. Would you like to explore it?", 1);
    abandonMenuState(true);
}

void hostileManager::tradeMenuState(bool state)
{
    tradeYesButton->setActive(state);
    tradeNoButton->setActive(state);
}

void hostileManager::abandonMenuState(bool state)
{
    // The vessel reuses the trader's buttons, with its own wording set before they show.
    abandonNo->text = "No thanks";
    abandonYes->text = "Let's go!";
    tradeMenuState(state);
}

// Serves both encounters. The vessel's branch must return, or it would go on to open the trade
// menu; for a trader no fade starts here and the trade menu takes over.
Routine hostileManager::choseTradeYes()
{
    npcDialogue::dialogue->closeDialogue();
    tradeMenuState(false);
    if (useForAbandon) {
        co_await leaveAfter(1, starmap->fadeToAbandonScene());
        co_return;
    }
    co_await seconds(2);
    trade->openChooseMenu();
}

void hostileManager::choseTradeNo()
{
    npcDialogue::dialogue->closeDialogue();
    tradeMenuState(false);
    start(leaveAfter(0.5f, starmap->fadeToPlanetScene()));
}

// The asteroid field

void hostileManager::doAsteroidFieldSetup()
{
    encounterActive = true;
    if (npcDialogue::dialogue)
        say("We are entering an asteroid field. We'll need to navigate our way out.");
    // The departure does not depend on the line being shown. The fade starts after 2.5 seconds,
    // half a second before the three-second line runs out.
    start(leaveAfter(2.5f, starmap->fadeToAsteroidScene()));
}
