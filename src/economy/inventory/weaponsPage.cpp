/*
 * Lets the player browse weapons and equip the selected one. Opening the page selects row 0;
 * updateButton then moves the selection, rewrites every row from the saved values and fills the
 * shared description and upgrade texts. The selection is held in currentNum, which clickedEquip
 * turns into a weapon switch or a summons before it closes the inventory. On the starmap the page
 * can be browsed, but both equip groups are hidden and the Action input is ignored.
 */
#include "economy/inventory/weaponsPage.h"

#include "economy/MenuColors.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/weapons/playerWeapons.h"
#include "ui/hud/uiManager.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<weaponsPage, weaponButton> registered;

// The row that summons the robot dog.
constexpr int companionRow = 4;
// The player's weapon that each other row equips.
constexpr std::array weaponOfRow{0, 2, 1, 3, -1, 4, 5, 6, 8, 7};

bool onStarmap()
{
    return Scenes::current() == "starmap";
}

} // namespace

void weaponsPage::weapon::describe(Type<weapon>& type)
{
    type.field("weaponName", &weapon::weaponName)
        .field("weaponId", &weapon::weaponId)
        .field("weaponTitle", &weapon::weaponTitle)
        .field("quantityText", &weapon::quantityText)
        .field("description", &weapon::description)
        .field("model", &weapon::model)
        .field("quantityLimit", &weapon::quantityLimit)
        .field("unlockPref", &weapon::unlockPref)
        .field("quantityPref", &weapon::quantityPref)
        .field("upgrades", &weapon::upgrades)
        .field("buttonIcon", &weapon::buttonIcon);
}

void weaponsPage::describe(Type<weaponsPage>& type)
{
    type.field("panelDescription", &weaponsPage::panelDescription)
        .field("upgradeTitle", &weaponsPage::upgradeTitle)
        .field("upgrades", &weaponsPage::upgrades)
        .field("weapons", &weaponsPage::weapons)
        .field("clickSound", &weaponsPage::clickSound)
        .field("controllerEquipGrp", &weaponsPage::controllerEquipGrp)
        .field("pcAndTouchEquipGrp", &weaponsPage::pcAndTouchEquipGrp)
        .field("controllerEquipText", &weaponsPage::controllerEquipText)
        .field("pcAndTouchEquipText", &weaponsPage::pcAndTouchEquipText)
        .field("starmapBottomLine", &weaponsPage::starmapBottomLine)
        .state("currentNum", &weaponsPage::currentNum)
        .message("updateButton", &weaponsPage::updateButton)
        .message("clickedEquip", &weaponsPage::clickedEquip);
}

bool weaponsPage::weapon::isOwned() const
{
    return unlockPref.empty() || saveManager::GetInt(unlockPref) > 0;
}

// The count comes from the save and is capped for display only: 40 saved with a capacity of 30
// reads "Ammo: 30/30", and the saved 40 stays.
std::string weaponsPage::weapon::ammunition() const
{
    if (quantityLimit < 1)
        return "Infinite";
    // Until the player has first stood on a planet, nobody knows the upgraded capacities.
    const Ref<playerWeapons> carried = playerWeapons::manager();
    // Without a playerWeapons manager the row's own quantityLimit stands in for the capacity.
    const int capacity = carried ? carried->getCapacity(weaponId) : quantityLimit;
    return fmt::format("Ammo: {}/{}", std::min(saveManager::GetInt(quantityPref), capacity), capacity);
}

void weaponsPage::onEnable()
{
    updateButton(0);
    showEquipGroup();
}

void weaponsPage::update()
{
    // Repeated each frame because the player can change between controller and other input while
    // the page is open.
    showEquipGroup();
    if (!onStarmap() && Input::pressed("Action"))
        clickedEquip();
}

// Off the starmap exactly one of the two equip groups is active, chosen by usingController; on it
// neither is. The starmap line is optional, the two groups are not.
void weaponsPage::showEquipGroup()
{
    if (starmapBottomLine)
        starmapBottomLine->setActive(onStarmap());
    controllerEquipGrp->setActive(!onStarmap() && controllerTypeManager::usingController);
    pcAndTouchEquipGrp->setActive(!onStarmap() && !controllerTypeManager::usingController);
}

void weaponsPage::updateButton(int num)
{
    const weapon& chosen = weapons.at(static_cast<std::size_t>(num));
    // Leaves currentNum and the whole page untouched, so clickedEquip can use currentNum without
    // testing ownership itself.
    if (!chosen.isOwned())
        return;
    // The exchange stores the new row and returns the old one, so the click is heard only when the
    // selection moves. Pressing the selected row again refreshes the page silently.
    if (std::exchange(currentNum, num) != num)
        get<AudioSource>()->playOneShot(clickSound);

    // Every row is rewritten, not just the old and new selection, since ownership and ammunition
    // are read from the save.
    for (const weapon& row : weapons)
        showRow(row, &row == &chosen);
    controllerEquipText->text = pcAndTouchEquipText->text = num == companionRow ? "Summon" : "Equip";
    panelDescription->text = chosen.description;
    upgradeTitle->setEnabled(!chosen.upgrades.empty());
    upgrade::fill(upgrades, chosen.upgrades, upgrade::Numbering::severalLevels);
}

void weaponsPage::showRow(const weapon& row, bool selected)
{
    const bool owned = row.isOwned();
    row.weaponTitle->text = owned ? row.weaponName : "???";
    row.quantityText->text = owned ? row.ammunition() : "";
    row.weaponTitle->color = row.quantityText->color = owned ? MenuColors::bySelection(selected) : Color::grey;
    if (row.buttonIcon)
        row.buttonIcon->setEnabled(owned);
    if (row.model)
        row.model->setActive(selected);
}

void weaponsPage::clickedEquip()
{
    const auto row = static_cast<std::size_t>(currentNum);
    Log::info("Clicked Equip! Should have switched to: {}", weapons.at(row).weaponName);
    // This row has to be handled before the table lookup, where its entry is -1. The other rows go
    // through the table because the page's order differs from the player's: row 2 equips weapon 1,
    // and row 9 equips weapon 7. A row past the end of the table throws.
    if (currentNum == companionRow)
        playerWeapons::manager()->spawnVezezid();
    else
        playerWeapons::manager()->switchToWeapon(weaponOfRow.at(row));
    uiManager::manager->turnOffInventory(true);
}

void weaponButton::describe(Type<weaponButton>& type)
{
    type.field("buttonNum", &weaponButton::buttonNum)
        .field("weapP", &weaponButton::weapP)
        .message("pressedButton", &weaponButton::pressedButton);
}
