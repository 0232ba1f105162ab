/*
 * Offers suit upgrades that are paid for with a rare scan and two resources. updateAttributes
 * gathers the usable scans for the current kind, buyable matches upgrades to them, and
 * updateAttributeImages lays one page of the result onto the icons. clickedAttribute then selects
 * an upgrade and clickedUpgrade buys it. The page, the arrows and the payment all rest on the
 * gathered scans, so setType and updateAttributes have to come before them. Ownership lives in the
 * save alone, under each upgrade's playerPref.
 */
#include "economy/upgrades/chamberUpgrade.h"

#include "economy/MenuColors.h"
#include "economy/catalog/catalogPage.h"
#include "economy/currency/resourcesPage.h"
#include "economy/upgrades/chamberUI.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Environment.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<chamberUpgrade> registered;

// The position is the kind number, and it must agree with the order in currentUpgrades and with
// the titles in chamberUI::selectedType.
constexpr std::array kindNames{"Visor", "Armor", "Boots"};
constexpr const char* nothingAvailable = "No Attributes Available!";
constexpr float noticeTime = 1.5f;
constexpr float clearFogStart = 50;
constexpr float clearFogEnd = 250;

} // namespace

void chamberUpgrade::suitUpgrades::describe(Type<suitUpgrades>& type)
{
    using T = suitUpgrades;
    type.field("upgradeName", &T::upgradeName)
        .field("description", &T::description)
        .field("attributeType", &T::attributeType)
        .field("resource1Name", &T::resource1Name)
        .field("resource1Quantity", &T::resource1Quantity)
        .field("resource2Name", &T::resource2Name)
        .field("resource2Quantity", &T::resource2Quantity)
        .field("playerPref", &T::playerPref)
        .field("requiredUpgrade", &T::requiredUpgrade);
}

void chamberUpgrade::attributeIcon::describe(Type<attributeIcon>& type)
{
    type.field("iconImage", &attributeIcon::iconImage).field("label", &attributeIcon::label);
}

void chamberUpgrade::chamberIcon::describe(Type<chamberIcon>& type)
{
    type.field("attributeType", &chamberIcon::attributeType).field("icon", &chamberIcon::icon);
}

void chamberUpgrade::describe(Type<chamberUpgrade>& type)
{
    using T = chamberUpgrade;
    type.field("cUI", &T::cUI)
        .field("typeTitle", &T::typeTitle)
        .field("upgradeTitle", &T::upgradeTitle)
        .field("upgradeDesc", &T::upgradeDesc)
        .field("upgradeIcons", &T::upgradeIcons)
        .field("activateButton", &T::activateButton)
        .field("available", &T::available)
        .field("haveEnough", &T::haveEnough)
        .field("leftArrow", &T::leftArrow)
        .field("rightArrow", &T::rightArrow)
        .field("attributeIcons", &T::attributeIcons)
        .field("visorUpgrades", &T::visorUpgrades)
        .field("armorUpgrades", &T::armorUpgrades)
        .field("bootsUpgrades", &T::bootsUpgrades)
        .field("upgradeSound", &T::upgradeSound)
        .message("pressedLeftArrow", &T::pressedLeftArrow)
        .message("pressedRightArrow", &T::pressedRightArrow)
        .message("clickedAttribute", &T::clickedAttribute)
        .message("clickedUpgrade", &T::clickedUpgrade);
    describeNeeds(type);
}

bool chamberUpgrade::suitUpgrades::isOwned() const
{
    return saveManager::GetInt(playerPref) != 0;
}

bool chamberUpgrade::suitUpgrades::isAvailable() const
{
    // An upgrade without a forerunner is open from the start. Otherwise the forerunner's key must
    // be above 0.
    return !isOwned() && (requiredUpgrade.empty() || saveManager::GetInt(requiredUpgrade) > 0);
}

void chamberUpgrade::setType(int num)
{
    // Numbers outside 0 to 2 change nothing, including the -1 that chamberUI sends on closing.
    // currentUpgrades relies on this, since it takes any kind other than 0 and 1 for boots.
    if (num < 0 || num >= countOf(kindNames))
        return;
    kind = num;
    typeTitle->text = kindNames[static_cast<std::size_t>(num)];
}

const std::vector<chamberUpgrade::suitUpgrades>& chamberUpgrade::currentUpgrades() const
{
    return kind == 0 ? visorUpgrades : kind == 1 ? armorUpgrades : bootsUpgrades;
}

// Returns the first scan of the upgrade's type, or null. The pointer leads into scans and holds
// only until updateAttributes rebuilds that list.
const scanInfo* chamberUpgrade::scanFor(const suitUpgrades& upgrade) const
{
    const auto found = std::ranges::find(scans, upgrade.attributeType, &scanInfo::dataType);
    return found == scans.end() ? nullptr : &*found;
}

std::vector<const chamberUpgrade::suitUpgrades*> chamberUpgrade::buyable() const
{
    std::vector<const suitUpgrades*> found;
    // Walks the upgrades, not the scans. Two scans of one type therefore list an upgrade once,
    // while a single scan can offer several upgrades of its type.
    for (const suitUpgrades& upgrade : currentUpgrades())
        if (upgrade.isAvailable() && scanFor(upgrade))
            found.push_back(&upgrade);
    return found;
}

void chamberUpgrade::updateAttributes()
{
    scans.clear();
    // A scan is taken only for an upgrade whose forerunner reads exactly 1, as the chamber writes it.
    const auto canFollow = [](const suitUpgrades& it) {
        return it.requiredUpgrade.empty() || saveManager::GetInt(it.requiredUpgrade) == 1;
    };
    // Keeps rare scans that some unowned upgrade of the current kind can use. A scan whose only
    // matching upgrade is already owned is left out.
    for (const scanInfo& scan : catalogPage::savedScans) {
        const auto fits = [&](const suitUpgrades& it) {
            return it.attributeType == scan.dataType && !it.isOwned() && canFollow(it);
        };
        // Without a catalogue a purchase could not spend its scan.
        if (catalogPage::catalog && scan.rare && std::ranges::any_of(currentUpgrades(), fits))
            scans.push_back(scan);
    }
    available->text = scans.empty() ? nothingAvailable : "Attributes Available";
    available->color = MenuColors::byMeans(!scans.empty());
    // The page number and the scans must be settled before the two calls below, which work out
    // from them what to show.
    attributePage = 0;
    updateAttributeImages();
    updateArrows();
}

void chamberUpgrade::updateAttributeImages()
{
    Log::info("{}", currentUpgrades().size());
    const auto offered = buyable();
    // With five icons, page 1 starts at upgrade 5. If seven are for sale, the first two icons get
    // upgrades 5 and 6, and the other three get null.
    std::size_t next = static_cast<std::size_t>(attributePage) * upgradeIcons.size();
    for (attributeIcon& icon : upgradeIcons) {
        icon.upgrade = next < offered.size() ? offered[next++] : nullptr;
        icon.label->text = icon.upgrade ? icon.upgrade->upgradeName : "";
        // Cleared first, so that an icon without a matching picture does not keep the one from the
        // page before.
        icon.iconImage->sprite = nullptr;
        for (const chamberIcon& picture : attributeIcons)
            if (icon.upgrade && picture.attributeType == icon.upgrade->attributeType)
                icon.iconImage->sprite = picture.icon;
    }
    // Comes last because it colours each icon by the upgrade just assigned. It also drops a
    // selection that may no longer be on the page.
    clearSelection();
}

// Pages hold as many upgrades as the row has icons. Dividing the count by five instead would show a right arrow onto an
// empty page when exactly five upgrades fit.
bool chamberUpgrade::hasPage(int page) const
{
    // Page 0 exists even with nothing for sale, and no negative page does. With five icons and
    // seven upgrades there is a page 1, as 5 < 7, but no page 2, as 10 is not below 7.
    return page == 0 || (page > 0 && page * countOf(upgradeIcons) < countOf(buyable()));
}

void chamberUpgrade::updateArrows()
{
    leftArrow->setActive(hasPage(attributePage - 1));
    rightArrow->setActive(hasPage(attributePage + 1));
}

void chamberUpgrade::turnPage(int step)
{
    if (!hasPage(attributePage + step))
        return;
    attributePage += step;
    updateAttributeImages();
    updateArrows();
    sfxManager::playNamed(step < 0 ? "uiDownArrow" : "uiUpArrow");
}

void chamberUpgrade::clearSelection()
{
    // Without a selection clickedUpgrade does nothing, so no purchase can follow until an icon is
    // clicked again.
    selected = nullptr;
    for (const attributeIcon& icon : upgradeIcons)
        icon.iconImage->color = icon.upgrade ? Color::white : Color::clear;
    upgradeTitle->text.clear();
    upgradeDesc->text.clear();
    clearNeeds();
    haveEnough->setEnabled(false);
    activateButton->setActive(false);
}

void chamberUpgrade::clickedAttribute(int num)
{
    // Removes the previous highlight and details first. A click on an empty icon thus ends with
    // nothing selected and the activate button hidden.
    clearSelection();
    const attributeIcon& icon = upgradeIcons.at(static_cast<std::size_t>(num));
    selected = icon.upgrade;
    available->text = selected ? selected->attributeType : nothingAvailable;
    if (!selected)
        return;
    sfxManager::playNamed("uiSelect");
    icon.iconImage->color = MenuColors::selected;
    upgradeTitle->text = selected->upgradeName;
    upgradeDesc->text = selected->description;
    showNeeds(selected->needs());
    // Both needs must be met in full. The button appears only then, and otherwise the haveEnough
    // notice does.
    const bool canPay = areMet(selected->needs());
    haveEnough->setEnabled(!canPay);
    activateButton->setActive(canPay);
}

void chamberUpgrade::clickedUpgrade()
{
    // The resources are counted again here, as they may have changed since the icon was clicked.
    if (!selected || !areMet(selected->needs()))
        return;
    // Taking the selection away at once makes a second click return above instead of paying twice.
    // The reference stays valid, since it leads into the upgrade list and not to the icon.
    const suitUpgrades& upgrade = *std::exchange(selected, nullptr);
    if (const auto sounds = sfxManager::sfx())
        sounds->PlayOneShot(upgradeSound);
    sfxManager::playNamed("uiConfirm");
    pay(upgrade);
    // Must precede the next two calls: both read the save and would otherwise miss this purchase.
    saveManager::SetInt(upgrade.playerPref, 1);
    checkUpgrades();
    reportAchievements();
    cUI->upgradeThenLeave();
    if (upgrade.playerPref == "lifeformDetection") {
        Log::info("Purchased lifeform detection upgrade! Going to enable all map icons");
        // Raised after the key is stored, so a listener that reads the save finds the upgrade
        // owned.
        Event_LifeformDetectionUpgrade();
    }
}

void chamberUpgrade::pay(const suitUpgrades& upgrade)
{
    // A selection comes from buyable, which lists only upgrades that have a scan, so scanFor finds
    // one here. Scans are gathered only while a catalogue exists.
    catalogPage::catalog->removeScanByData(*scanFor(upgrade));
    for (const Need& need : upgrade.needs()) {
        // An unused need has quantity 0. Skipping it avoids a removal of nothing and a notice that
        // reads "-0".
        if (need.quantity <= 0)
            continue;
        resourcesPage::resource->removeResource(need.name, need.quantity);
        if (const auto bar = notificationManager::notify())
            bar->showNotification(fmt::format("-{} {}", need.quantity, need.name), noticeTime, nullptr, false);
    }
}

void chamberUpgrade::reportAchievements() const
{
    using enum achievements::AchievementID;
    // Reported at every purchase, not just the first.
    achievements::UpdateAchievementStatus(SUITED_UP, 1);
    const auto allOwned = [](const auto& list) { return std::ranges::all_of(list, &suitUpgrades::isOwned); };
    // All three lists count, whichever kind was bought from. An empty list passes as fully owned,
    // because all_of is true for no elements.
    if (allOwned(visorUpgrades) && allOwned(armorUpgrades) && allOwned(bootsUpgrades))
        achievements::UpdateAchievementStatus(FULL_SUIT, 1);
}

// Works from the save and not from the upgrade just bought, so it sets the same fog distances
// after any later purchase too.
void chamberUpgrade::checkUpgrades()
{
    if (saveManager::GetInt("augmentedClarity") > 0) {
        Lighting::current().fogStart = clearFogStart;
        Lighting::current().fogEnd = clearFogEnd;
    }
}
