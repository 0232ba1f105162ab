/*
 * Leads the player from choosing a piece of the suit to its upgrades and back to the booth.
 * activateChamber remembers the booth and opens the choice, selectedType passes the kind to
 * chamberUpgrade and opens the second page, and closing or buying hides everything before the
 * booth is told. activePage records where the menu stands, and update uses it to decide what a
 * cancel press does.
 */
#include "economy/upgrades/chamberUI.h"

#include "economy/shops/ShopInput.h"
#include "economy/upgrades/chamberUpgrade.h"
#include "economy/upgrades/conversionChamber.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Text.h"
#include "ui/audio/sfxManager.h"

static const Registered<chamberUI> registered;

void chamberUI::describe(Type<chamberUI>& type)
{
    using T = chamberUI;
    type.field("choosePage", &T::choosePage)
        .field("upgradePage", &T::upgradePage)
        .field("title", &T::title)
        .field("close", &T::close)
        .field("bg", &T::bg)
        .field("uiTitle", &T::uiTitle)
        .field("upgrade", &T::upgrade)
        .field("chooseSound", &T::chooseSound)
        .state("activePage", &T::activePage)
        .message("openChoosePage", &T::openChoosePage)
        .message("openUpgradePage", &T::openUpgradePage)
        .message("selectedType", &T::selectedType)
        .message("confirmSelection", &T::confirmSelection)
        .message("closeChamberUI", &T::closeChamberUI);
}

void chamberUI::onStart()
{
    if (!ui)
        ui = this;
    // Brings the menu to its closed state without a sound. No booth need be set yet, as
    // closeChamberUI tests for one.
    closeChamberUI(false);
}

void chamberUI::update()
{
    if (activePage.empty() || !ShopInput::cancelled(*this))
        return;
    if (activePage == "choose")
        closeChamberUI(true);
    else
        openChoosePage();
}

void chamberUI::activateChamber(Ref<SceneObject> chmbr)
{
    targetChamber = chmbr->get<conversionChamber>();
    openChoosePage();
}

void chamberUI::openChoosePage()
{
    uiTitle->text = "CONVERSION CHAMBER";
    openPage("choose", choosePage);
}

void chamberUI::openPage(const char* name, Ref<SceneObject> page)
{
    activePage = name;
    showPage(page);
    get<AudioSource>()->playOneShot(chooseSound);
}

void chamberUI::showPage(Ref<SceneObject> page)
{
    // A null page turns off the frame as well as both pages.
    for (const Ref<SceneObject>& part : {bg, title, close})
        part->setActive(static_cast<bool>(page));
    choosePage->setActive(page == choosePage);
    upgradePage->setActive(page == upgradePage);
}

void chamberUI::selectedType(int num)
{
    constexpr std::array titles{"VISOR UPGRADES", "ARMOR UPGRADES", "BOOT UPGRADES"};
    // chamberUpgrade ignores -1, so it keeps its last kind and only kindChosen is reset below.
    upgrade->setType(num);
    // Another number leaves the chosen kind as it was.
    if (num == -1)
        kindChosen = false;
    if (num >= 0 && num < countOf(titles)) {
        kindChosen = true;
        uiTitle->text = titles[static_cast<std::size_t>(num)];
    }
    if (num != -1)
        openUpgradePage();
}

void chamberUI::confirmSelection()
{
    // The flag falls whenever the menu is hidden, so a kind chosen on an earlier visit does not
    // open the page.
    if (kindChosen)
        openUpgradePage();
}

void chamberUI::hide()
{
    activePage.clear();
    // The value -1 also keeps selectedType from opening the upgrade page again during the closing.
    selectedType(-1);
    showPage(nullptr);
}

void chamberUI::closeChamberUI(bool useSound)
{
    if (useSound)
        sfxManager::playNamed("uiSelect");
    hide();
    if (targetChamber)
        targetChamber->deactivateChamber();
}

// Runs from chamberUpgrade::clickedUpgrade once the price is paid. It needs the booth set by
// activateChamber and calls its upgradeThenLeave in place of deactivateChamber.
void chamberUI::upgradeThenLeave()
{
    hide();
    targetChamber->upgradeThenLeave();
}
