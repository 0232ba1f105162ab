/*
 * Runs the HUD: eases the health bar, reads the inventory and tab keys, and opens and closes the
 * inventory. Opening is a handover in which the player is paused, the HUD canvas hidden and the
 * pointer asked for; turnOffInventory takes each of these back, so the two methods must stay
 * matched. usingInventory tells which side of the handover the game is on, and so what a key press
 * or a disable has to do.
 */
#include "ui/hud/uiManager.h"

#include "economy/currency/chunksSidebar.h"
#include "economy/inventory/inventoryManager.h"
#include "economy/shops/traderUI.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "player/controls/playerControls.h"
#include "space/starmap/starmapCanvas.h"
#include "space/starmap/starmapManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/mouseManager.h"
#include "ui/maps/globalMapManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<uiManager> registered;

// The health that fills the bar; bracelets take it beyond.
constexpr float fullHealth = 10;
constexpr float healthEasing = 2;

constexpr int playerTab = 0;
constexpr int messagesTab = 1;

bool isOnStarmap()
{
    return Scenes::current() == "starmap";
}

// Does nothing outside the star map scene, or while that has no manager, so callers need not
// check.
void showDashboard(bool shown)
{
    if (isOnStarmap() && starmapManager::manager())
        starmapManager::manager()->setDashboardUIState(shown);
}

} // namespace

void uiManager::describe(Type<uiManager>& type)
{
    type.field("healthBar", &uiManager::healthBar)
        .field("player", &uiManager::player)
        .field("inventory", &uiManager::inventory)
        .field("inventorySound", &uiManager::inventorySound)
        .field("bottomBar", &uiManager::bottomBar)
        .field("bottomBarVehicle", &uiManager::bottomBarVehicle)
        .field("vehicleLeave", &uiManager::vehicleLeave)
        .state("curHealth", &uiManager::curHealth)
        .state("usingInventory", &uiManager::usingInventory)
        .message("updateHealth", &uiManager::updateHealth)
        .message("turnOnInventory", &uiManager::turnOnInventory)
        .message("turnOffInventory", &uiManager::turnOffInventory)
        .message("checkInventoryState", &uiManager::checkInventoryState)
        .message("setUICanvasState", &uiManager::setUICanvasState)
        .message("setBottomBarState", &uiManager::setBottomBarState)
        .message("setBottomBarVehicleState", &uiManager::setBottomBarVehicleState);
}

void uiManager::onEnable()
{
    setStatic();
}

void uiManager::onStart()
{
    // Kept because easeHealthBar overwrites the bar's colour, and needs this one to return to.
    if (healthBar)
        origHealthColor = healthBar->color;
    // Brings the scene to the closed state, whatever was authored: inventory hidden, HUD shown,
    // player not paused. Silent, since no key was pressed.
    turnOffInventory(false);
}

// The inventory outlives the scene, and nobody else would close it.
void uiManager::onDisable()
{
    if (usingInventory)
        turnOffInventory(false);
}

void uiManager::update()
{
    easeHealthBar();
    readInput();
    followLeaveState();
}

void uiManager::updateHealth(float amount)
{
    curHealth = amount;
    // Restarts the easing, which also flashes the bar white, even when the amount is the same as
    // before.
    healthTime = 0;
}

void uiManager::easeHealthBar()
{
    // Real time, so the bar still moves while game time is slowed or stopped. At 2 a second the
    // factor reaches 1 after half a second.
    healthTime += healthEasing * Time::realDelta();
    if (!healthBar)
        return;
    SceneObject& bar = healthBar->object();
    // Health 5 gives a width of 0.5 and 12 gives 1.2; anything below zero counts as zero, so the
    // bar cannot flip over. The lerp starts from the current scale each frame, so the width closes
    // in faster than the colour, which always starts from white.
    bar.setLocalScale(lerp(bar.localScale(), {std::max(curHealth, 0.f) / fullHealth, 1, 1}, healthTime));
    healthBar->color = lerp(Color::white, origHealthColor, healthTime);
}

void uiManager::readInput()
{
    // Testing for a held key is enough: closing clears usingInventory, so a key kept down closes
    // the inventory only once.
    if (usingInventory && (Input::held("Cancel") || Input::held("UICancel")))
        turnOffInventory(true);
    if (Input::pressed("Inventory"))
        checkInventoryState();
    if (const auto tabs = inventoryManager::manager()) {
        if (Input::released("TabLeft"))
            tabs->tabbedLeft();
        if (Input::released("TabRight"))
            tabs->tabbedRight();
    }
}

// Whoever changes whether she may get off changes only the player's flag or the vehicle's speed; the bar follows them
// here, so that while she rides it offers the way off only when pressing it would be answered.
void uiManager::followLeaveState()
{
    const auto controls = player ? player->get<playerControls>() : nullptr;
    // Without controls to ask, the way off stays on offer. With a target vehicle mayExitVehicle()
    // decides, otherwise the plain flag does.
    const bool mayLeave =
        !controls || (controls->targetVehicle ? controls->mayExitVehicle() : controls->canExitVehicle);
    for (const Ref<SceneObject>& way : vehicleLeave)
        if (way)
            way->setActive(mayLeave);
}

void uiManager::checkInventoryState()
{
    // Closing has no conditions, so an open inventory can be left even when a pause or another
    // screen would now forbid opening it.
    if (usingInventory)
        turnOffInventory(true);
    else if (!pauseManager::IsPaused() && !isScreenTaken())
        turnOnInventory(isOnStarmap() ? messagesTab : playerTab);
}

// Closing the inventory would show the HUD over a cutscene, and leave a screen below it without its focus. The star
// map always wants the pointer, so there the trader's window is asked after by name: under the inventory, the Cancel
// that closed the inventory would close it too, and end the trade.
bool uiManager::isScreenTaken() const
{
    const auto canvas = get<Canvas>();
    const bool onAMap = isOnStarmap() || globalMapManager::isActive;
    // An object without a canvas does not count as taken; only one that is switched off does. On
    // either map an open screen is no obstacle, but the trader's window is one everywhere.
    return (canvas && !canvas->isEnabled()) || (mouseManager::isScreenOpen() && !onAMap) || traderUI::usingMenu;
}

Ref<SceneObject> uiManager::inventoryScreen() const
{
    if (inventory)
        return inventory;
    const auto tabs = inventoryManager::manager();
    return tabs ? &tabs->object() : nullptr;
}

void uiManager::turnOnInventory(int type)
{
    const Ref<SceneObject> screen = inventoryScreen();
    // Leaves before anything has changed, so a refusal never keeps the player paused or the
    // pointer requested.
    if (!screen || (npcDialogue::dialogue && npcDialogue::dialogueActive))
        return;

    if (player)
        player->broadcast("setPause", true);
    screen->setActive(true);
    if (const auto canvas = screen->getAbove<Canvas>())
        canvas->setEnabled(true);
    showDashboard(false);
    // Looked for on the screen object itself: an assigned inventory without this component opens
    // with no tab chosen.
    if (const auto tabs = screen->get<inventoryManager>()) {
        if (type == playerTab)
            tabs->openPlayerTab();
        else if (type == messagesTab)
            tabs->openMessagesTab();
    }
    if (const auto sfx = sfxManager::sfx())
        sfx->PlayOneShot(inventorySound);
    mouseManager::setNeedsPointer(*this, true);
    setUICanvasState(false);
    usingInventory = true;
}

// onStart calls this with no inventory open, so each step has to bear being run without a
// turnOnInventory before it.
void uiManager::turnOffInventory(bool useSound)
{
    mouseManager::setNeedsPointer(*this, false);
    if (useSound)
        sfxManager::playNamed("uiSelect");
    if (player)
        player->broadcast("setPause", false);
    if (const auto screen = inventoryScreen())
        screen->setActive(false);
    setUICanvasState(true);
    if (starmapCanvas::canvas)
        starmapCanvas::canvas->setCanvasState(true);
    showDashboard(true);
    if (chunksSidebar::bar)
        chunksSidebar::bar->hideChunksBar();
    usingInventory = false;
}

// isScreenTaken() tests this same canvas, so switching it off also keeps the Inventory key from
// opening anything.
void uiManager::setUICanvasState(bool state)
{
    if (const auto canvas = get<Canvas>())
        canvas->setEnabled(state);
}

void uiManager::setBottomBarState(bool state)
{
    // Logged before the test, so the request is recorded even when there is no bar to switch.
    Log::info("BOTTOM BAR SET TO STATE: {}", state ? "True" : "False");
    if (bottomBar)
        bottomBar->setActive(state);
}

void uiManager::setBottomBarVehicleState(bool state)
{
    if (bottomBarVehicle)
        bottomBarVehicle->setActive(state);
}
