/*
 * Shows the counts of resources and changes them in the save. EnableResources registers the page
 * in the static resource, through which pickups and buttons reach it; merely enabling the
 * component does not. Adding and removing write to the save alone, so the visible numbers change
 * at the next refreshQuantities.
 */
#include "economy/currency/resourcesPage.h"

#include "economy/MenuColors.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<resourcesPage, resourceButton> registered;

constexpr int debugQuantity = 200;

} // namespace

void resourcesPage::resources::describe(Type<resources>& type)
{
    type.field("name", &resources::name)
        .field("description", &resources::description)
        .field("titleText", &resources::titleText)
        .field("quantityText", &resources::quantityText)
        .field("model", &resources::model)
        .field("playerPref", &resources::playerPref);
}

void resourcesPage::describe(Type<resourcesPage>& type)
{
    type.field("resourceUI", &resourcesPage::resourceUI)
        .field("title", &resourcesPage::title)
        .field("description", &resourcesPage::description);
}

void resourcesPage::onEnable()
{
    if (!saveSystem::saveSys)
        return;
    refreshQuantities();
    showInfo(0, false);
}

void resourcesPage::EnableResources()
{
    // A page already registered keeps its place; a second one refreshes its own texts but is not
    // registered.
    if (!resource)
        resource = this;
    if (saveSystem::saveSys)
        refreshQuantities();
}

void resourcesPage::addResource(const std::string& nme, int amount)
{
    // The loop does not stop at a match, so entries that share a name are each credited.
    for (const resources& entry : resourceUI)
        if (entry.name == nme)
            saveManager::SetInt(entry.key(), saveManager::GetInt(entry.key()) + amount);
}

bool resourcesPage::removeResource(const std::string& nme, int amount)
{
    bool removed = false;
    for (const resources& entry : resourceUI) {
        if (entry.name != nme)
            continue;
        // Holding exactly the amount is enough: 5 held and 5 asked leaves 0.
        if (const int held = saveManager::GetInt(entry.key()); held >= amount) {
            saveManager::SetInt(entry.key(), held - amount);
            removed = true;
        }
    }
    return removed;
}

void resourcesPage::debugAddAllResources()
{
    // Sets the count instead of adding to it, so 350 held also becomes 200.
    for (const resources& entry : resourceUI)
        saveManager::SetInt(entry.key(), debugQuantity);
}

void resourcesPage::refreshQuantities()
{
    for (const resources& entry : resourceUI)
        entry.quantityText->text = fmt::format("x{}", saveManager::GetInt(entry.key()));
}

void resourcesPage::showInfo(int num, bool useSound)
{
    if (useSound)
        sfxManager::playNamed("uiSelect");
    // A num outside the list deselects every entry and leaves the title and description as they
    // were.
    for (int i = 0; const resources& entry : resourceUI) {
        const bool selected = i++ == num;
        entry.titleText->color = entry.quantityText->color = MenuColors::bySelection(selected);
        if (entry.model)
            entry.model->setActive(selected);
        if (selected) {
            title->text = entry.name;
            description->text = entry.description;
        }
    }
}

void resourceButton::describe(Type<resourceButton>& type)
{
    type.field("id", &resourceButton::id).message("pressedButton", &resourceButton::pressedButton);
}
