/*
 * Lists the guns with the chosen one highlighted, and shows that gun's model, long description and
 * upgrades. Ownership comes from the saved values on each call, and updatePanel rewrites every row
 * from it, so a gun bought since the last call gets its button then. The index in shown moves only
 * to an owned gun, and reopening the page selects it again.
 */
#include "economy/inventory/shipWeaponsUI.h"

#include "economy/MenuColors.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<shipWeaponsUI> registered;

} // namespace

void shipWeaponsUI::category::describe(Type<category>& type)
{
    type.field("name", &category::name)
        .field("shortDescription", &category::shortDescription)
        .field("longDescription", &category::longDescription)
        .field("titleText", &category::titleText)
        .field("descriptionText", &category::descriptionText)
        .field("icon", &category::icon)
        .field("button", &category::button)
        .field("panelModel", &category::panelModel)
        .field("upgrades", &category::upgrades)
        .field("unlockPref", &category::unlockPref);
}

void shipWeaponsUI::describe(Type<shipWeaponsUI>& type)
{
    type.field("categories", &shipWeaponsUI::categories)
        .field("description", &shipWeaponsUI::description)
        .field("upgradeSlots", &shipWeaponsUI::upgradeSlots)
        .message("pressedButton", &shipWeaponsUI::pressedButton);
}

bool shipWeaponsUI::category::isOwned() const
{
    return unlockPref.empty() || saveManager::GetInt(unlockPref) > 0;
}

void shipWeaponsUI::updatePanel(int num, bool useSound)
{
    // The sound comes before the ownership test, so a press on a gun that is not owned is still
    // heard.
    if (useSound)
        sfxManager::playNamed("uiSelect");
    const category& chosen = categories.at(static_cast<std::size_t>(num));
    // Returning before shown is assigned keeps the earlier choice for the next opening.
    if (!chosen.isOwned())
        return;
    shown = num;
    for (const category& gun : categories) {
        gun.button->setActive(gun.isOwned());
        gun.panelModel->setActive(&gun == &chosen);
        gun.titleText->text = gun.name;
        gun.descriptionText->text = gun.shortDescription;
        // The title and the icon take one colour, which depends only on whether this row is the
        // chosen one.
        gun.titleText->color = gun.icon->color = MenuColors::bySelection(&gun == &chosen);
    }
    description->text = chosen.longDescription;
    upgrade::fill(upgradeSlots, chosen.upgrades, upgrade::Numbering::everyLevel);
}
