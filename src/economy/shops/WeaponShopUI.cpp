/*
 * Runs a menu that shows one page at a time inside a shared frame. A kiosk opens it through
 * openUpgradeMenu, which records the kiosk and the type of shop and lands on the choose page.
 * Closing is a round trip: closeButton asks the kiosk to deactivate, and the kiosk's closing
 * routine calls closeUpgradeMenu, which hides the pages and forgets the kiosk. The ammunition
 * price is worked out when the choose page opens and after a purchase, and purchaseAmmo charges
 * that stored figure.
 */
#include "economy/shops/WeaponShopUI.h"

#include "economy/MenuColors.h"
#include "economy/currency/chunksManager.h"
#include "economy/currency/chunksSidebar.h"
#include "economy/shops/ShopInput.h"
#include "economy/shops/kiosks.h"
#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/uiManager.h"

static const Registered<WeaponShopUI> registered;

void WeaponShopUI::describe(Type<WeaponShopUI>& type)
{
    using T = WeaponShopUI;
    type.field("choosePage", &T::choosePage)
        .field("upgradePage", &T::upgradePage)
        .field("sellPage", &T::sellPage)
        .field("buyPage", &T::buyPage)
        .field("bg", &T::bg)
        .field("closeTab", &T::closeTab)
        .field("titleTab", &T::titleTab)
        .field("upgradeButton", &T::upgradeButton)
        .field("buyButton", &T::buyButton)
        .field("buyAmmoButton", &T::buyAmmoButton)
        .field("ammoCostText", &T::ammoCostText)
        .field("title", &T::title)
        .field("description", &T::description)
        .state("ammoCost", &T::ammoCost)
        .state("usingShop", &T::usingShop)
        .state("activePage", &T::activePage)
        .message("openChoosePage", &T::openChoosePage)
        .message("openWeaponPage", &T::openWeaponPage)
        .message("openBuyPage", &T::openBuyPage)
        .message("openSellPage", &T::openSellPage)
        .message("toggleWeaponPage", &T::toggleWeaponPage)
        .message("toggleChoosePage", &T::toggleChoosePage)
        .message("toggleSellPage", &T::toggleSellPage)
        .message("toggleBuyPage", &T::toggleBuyPage)
        .message("closeButton", &T::closeButton)
        .message("purchaseAmmo", &T::purchaseAmmo);
}

void WeaponShopUI::onStart()
{
    if (!ui)
        ui = this;
    // The menu starts hidden. While usingShop is still false, setInUse returns early and the HUD
    // stays as it was.
    closeUpgradeMenu();
}

void WeaponShopUI::update()
{
    if (!usingShop || !ShopInput::cancelled(*this))
        return;
    // Cancel goes back one level: from the weapon, buy or sell page to the choose page, and from
    // there out of the shop.
    if (activePage == "choose")
        closeButton();
    else
        openChoosePage();
}

void WeaponShopUI::openUpgradeMenu(Ref<SceneObject> tgt, shopTypes type)
{
    targetShop = tgt;
    // Must be stored before openChoosePage, which picks the title and buttons by it.
    shopType = type;
    setInUse(true);
    openChoosePage();
}

void WeaponShopUI::closeUpgradeMenu()
{
    setInUse(false);
    showPage(nullptr);
    targetShop = nullptr;
    // onStart comes through here too, so there may be no player yet to refresh.
    if (!playerControls::player)
        return;
    playerWeapons::manager()->updateUpgrade();
    playerControls::player->broadcast("updateUpgrades");
}

// Only a change touches the HUD, which a cutscene may have hidden for reasons of its own.
void WeaponShopUI::setInUse(bool used)
{
    // The exchange stores the new value and yields the old one, so a repeated call, such as
    // onDisable after a normal close, ends here.
    if (std::exchange(usingShop, used) == used)
        return;
    chunksSidebar::setShown(used);
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(!used);
}

void WeaponShopUI::openChoosePage()
{
    setupWeaponChoose(shopType == shopTypes::weapons);
    activePage = "choose";
    sfxManager::playNamed("uiTab");
    showPage(choosePage);
    updateAmmoCost();
}

void WeaponShopUI::openPage(const char* name, Ref<SceneObject> page)
{
    activePage = name;
    sfxManager::playNamed("uiSelect");
    showPage(page);
}

void WeaponShopUI::showPage(Ref<SceneObject> page)
{
    // A null page turns the frame off and equals none of the four pages, so those go inactive as
    // well.
    for (const Ref<SceneObject>& part : {bg, closeTab, titleTab})
        part->setActive(static_cast<bool>(page));
    for (const Ref<SceneObject>& each : {choosePage, upgradePage, sellPage, buyPage})
        each->setActive(each == page);
}

void WeaponShopUI::closeButton()
{
    sfxManager::playNamed("uiSelect");
    // The kiosk frees the player and then has closeUpgradeMenu called, so the pages are not hidden
    // here.
    if (targetShop)
        targetShop->get<weaponShopManager>()->deactivateShop();
    chunksSidebar::setShown(false);
}

void WeaponShopUI::setupWeaponChoose(bool state)
{
    upgradeButton->setActive(state);
    buyAmmoButton->setActive(state);
    buyButton->setActive(!state);
    title->text = state ? "WEAPON UPGRADES" : "RESOURCE SHOP";
    description->text = state ? "Upgrade or sell resources." : "Buy or sell resources.";
}

void WeaponShopUI::updateAmmoCost()
{
    Log::info("updateAmmoCost should have been called");
    ammoCost = playerWeapons::manager()->getRefillCost();
    // An exact balance is enough: with 120 chunks a refill at 120 shows its cost, while one at 121
    // shows the refusal.
    const bool canPay = chunksManager::chunks >= ammoCost;
    ammoCostText->color = MenuColors::byMeans(canPay);
    ammoCostText->text = canPay ? fmt::format("Cost: {} Chunks", ammoCost) : "Not Enough Chunks!";
}

void WeaponShopUI::purchaseAmmo()
{
    // A cost of zero or less is turned away like an unaffordable one, with the plain select sound
    // and no refill.
    if (ammoCost <= 0 || chunksManager::chunks < ammoCost)
        return sfxManager::playNamed("uiSelect");
    playerWeapons::manager()->refillAllWeaponAmmo();
    // The charge has to come before updateAmmoCost, which overwrites ammoCost and compares the new
    // price with the new balance.
    chunksManager::chunks -= ammoCost;
    updateAmmoCost();
    sfxManager::playNamed("uiConfirm");
}
