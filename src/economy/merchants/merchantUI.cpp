/*
 * Presents one offer at a time and settles it. The show methods store the offer and its merchant
 * before setPanelState, which picks the buttons from the stored offer. Accepting pays, advances
 * the mission if there is one, and closes; declining only closes. Either way close tells the
 * merchant the outcome, and the player is held or released shortly afterwards.
 */
#include "economy/merchants/merchantUI.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/chunksSidebar.h"
#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "story/missions/sideMissionManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<merchantUI> registered;

constexpr float holdDelay = 0.2f;
constexpr float noticeTime = 1.5f;

void announce(const std::string& text, const char* sound)
{
    // The notice is skipped when there is no notification bar, but the sound still plays.
    if (const auto bar = notificationManager::notify())
        bar->showNotification(text, noticeTime, nullptr, false);
    sfxManager::playNamed(sound);
}

} // namespace

void merchantUI::describe(Type<merchantUI>& type)
{
    using T = merchantUI;
    type.field("panel", &T::panel)
        .field("title", &T::title)
        .field("description", &T::description)
        .field("cost", &T::cost)
        .field("declineButton", &T::declineButton)
        .field("purchaseButton", &T::purchaseButton)
        .field("closeButton", &T::closeButton)
        .state("inUse", &T::inUse)
        .message("acceptedOffer", &T::acceptedOffer)
        .message("declinedOffer", &T::declinedOffer)
        .message("pressedClose", &T::pressedClose);
}

void merchantUI::showQuestUI(const merchantNPC::questItem& item, Ref<merchantNPC> npc)
{
    offer = item;
    curNpc = npc;
    title->text = item.titleType + ": " + item.name;
    description->text = item.description;
    cost->text = fmt::format("Cost: {} Chunks", item.cost);
    setPanelState(true);
}

// Reuses the quest panel with questProgressId left empty, which is how acceptedOffer recognises a
// rental.
void merchantUI::showMountUI(const merchantNPC::mountItem& mount, Ref<merchantNPC> npc)
{
    showQuestUI(
        {.name = mount.name, .description = mount.description, .cost = mount.cost, .titleType = mount.titleType}, npc);
}

void merchantUI::showNothingUI(const merchantNPC::noItem& nothing, Ref<merchantNPC> npc)
{
    // The empty offer has no name, so setPanelState shows the close button in place of purchase
    // and decline.
    offer = {};
    curNpc = npc;
    title->text = nothing.titleType + nothing.name;
    description->text = nothing.description;
    cost->text.clear();
    setPanelState(true);
}

void merchantUI::acceptedOffer()
{
    // Ignores a second press after the panel has closed, which would otherwise charge again.
    if (!inUse)
        return;
    // Having exactly the cost is enough. With 40 chunks and a cost of 50 nothing is taken, and the
    // merchant hears of a refusal.
    if (chunksManager::chunks < offer.cost) {
        declinedOffer();
        return announce("Not enough chunks", "uiPositive");
    }
    chunksManager::chunks -= offer.cost;
    // Only a mission item has progress to report, so a rental never needs the mission manager.
    const bool rented = offer.questProgressId.empty();
    if (!rented)
        sideMissionManager::manager()->updateMissionProgressWithCompleteCheck(offer.questProgressId);
    announce(rented ? offer.name + " rented" : "+1 " + offer.name, "uiNegative");
    close(true);
}

void merchantUI::pressedClose()
{
    if (inUse)
        declinedOffer();
}

void merchantUI::close(bool accepted)
{
    setPanelState(false);
    // The panel is already free and curNpc already cleared when the merchant is called, so its
    // reaction starts from a closed panel.
    if (const Ref<merchantNPC> npc = std::exchange(curNpc, nullptr))
        npc->closedPanel(accepted);
}

void merchantUI::setPanelState(bool state)
{
    inUse = state;
    // Read from offer, so offer has to be set before the panel opens.
    const bool forSale = !offer.name.empty();
    declineButton->setActive(state && forSale);
    purchaseButton->setActive(state && forSale);
    closeButton->setActive(state && !forSale);
    panel->setActive(state);
    sfxManager::playNamed(state ? "uiTab" : "uiSelect");
    chunksSidebar::setShown(state);
    start(holdPlayerSoon(state));
}

// Holding and releasing both wait 0.2 seconds. The player is looked up after the wait, as it may
// be gone by then.
Routine merchantUI::holdPlayerSoon(bool held)
{
    co_await seconds(holdDelay);
    if (!playerControls::player)
        co_return;
    playerControls::ofPlayer().playerCanMove(!held);
    playerControls::ofPlayer().playerCanAim(!held);
}
