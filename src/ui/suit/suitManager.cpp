/*
 * Drives the suit screen, where each category has a model, a title, a description and a list of
 * upgrades. updateButton takes a category number and refreshes all of these at once, while markTab
 * records the chosen tab in targetButton. The tabs do not jump to their new size: update reads
 * targetButton each frame and eases them there. What the player owns is read from the saves each
 * time a category is shown.
 */
#include "ui/suit/suitManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "ui/motion/panelAnimator.h"

namespace {

const Registered<suitManager, suitButton> registered;

constexpr float largeTab = 1.1f;
constexpr float smallTab = 0.8f;
constexpr float unownedAlpha = 0.25f;
constexpr float slideDelay = 0.05f;

} // namespace

void suitManager::suitUpgrades::describe(Type<suitUpgrades>& type)
{
    type.field("upgradeName", &suitUpgrades::upgradeName).field("upgradePref", &suitUpgrades::upgradePref);
}

void suitManager::suitCategory::describe(Type<suitCategory>& type)
{
    type.field("suitTitle", &suitCategory::suitTitle)
        .field("description", &suitCategory::description)
        .field("model", &suitCategory::model)
        .field("upgrades", &suitCategory::upgrades);
}

void suitManager::describe(Type<suitManager>& type)
{
    type.field("targetingButton", &suitManager::targetingButton)
        .field("shieldButton", &suitManager::shieldButton)
        .field("speedButton", &suitManager::speedButton)
        .field("agilityButton", &suitManager::agilityButton)
        .field("targetingLine", &suitManager::targetingLine)
        .field("shieldLine", &suitManager::shieldLine)
        .field("speedLine", &suitManager::speedLine)
        .field("agilityLine", &suitManager::agilityLine)
        .field("upgradeText", &suitManager::upgradeText)
        .field("upgradeTitle", &suitManager::upgradeTitle)
        .field("itemTitle", &suitManager::itemTitle)
        .field("itemDescription", &suitManager::itemDescription)
        .field("categories", &suitManager::categories)
        .field("clickSound", &suitManager::clickSound)
        .field("pAnim", &suitManager::pAnim)
        .field("tabLerpSpeed", &suitManager::tabLerpSpeed)
        .field("targetingTitle", &suitManager::targetingTitle)
        .field("targetingDescription", &suitManager::targetingDescription)
        .field("shieldTitle", &suitManager::shieldTitle)
        .field("shieldDescription", &suitManager::shieldDescription)
        .field("speedTitle", &suitManager::speedTitle)
        .field("speedDescription", &suitManager::speedDescription)
        .field("agilityTitle", &suitManager::agilityTitle)
        .field("agilityDescription", &suitManager::agilityDescription)
        .state("currentButton", &suitManager::currentButton)
        .message("updateButton", &suitManager::updateButton)
        .message("animatePanel", &suitManager::animatePanel);
}

void suitManager::update()
{
    for (const Ref<Image>& tab : {targetingButton, shieldButton, speedButton, agilityButton}) {
        if (!tab)
            continue;
        // Each frame covers a share of the gap that is left, on real time. With a tabLerpSpeed of
        // 10 and a frame of 0.016 seconds the share is 0.16, so a chosen tab at 0.8 grows to 0.848
        // in the first frame and slows as it nears 1.1.
        const Vec3 scale = Vec3::one * (tab == targetButton ? largeTab : smallTab);
        tab->object().setLocalScale(lerp(tab->object().localScale(), scale, tabLerpSpeed * Time::realDelta()));
    }
}

void suitManager::updateButton(int num)
{
    // A number outside the categories throws here, before any sound is played or anything on the
    // screen has changed.
    const suitCategory& shown = categories.at(num);
    // Showing the current category again refreshes it in silence, so this has to come before
    // currentButton is overwritten.
    if (num != currentButton)
        get<AudioSource>()->playOneShot(clickSound);
    currentButton = num;

    // `shown` refers to an element of this same list, so comparing addresses finds it even if two
    // categories have equal contents.
    for (const suitCategory& category : categories)
        category.model->setActive(&category == &shown);
    markTab(num);
    itemTitle->text = shown.suitTitle;
    itemDescription->text = shown.description;
    upgradeTitle->object().setActive(true);
    listUpgrades(shown.upgrades);
}

void suitManager::markTab(int num)
{
    for (const Ref<Image>& line : {targetingLine, shieldLine, speedLine, agilityLine})
        if (line)
            line->setEnabled(false);
    // The order gives the category numbers: 0 is targeting, 1 is shield and 2 is agility. For a
    // higher number no line is lit, and targetButton keeps the tab it had.
    const std::array tabs{std::pair(targetingButton, targetingLine), std::pair(shieldButton, shieldLine),
                          std::pair(agilityButton, agilityLine)};
    if (num < countOf(tabs)) {
        targetButton = tabs[num].first;
        tabs[num].second->setEnabled(true);
    }
}

void suitManager::listUpgrades(const std::vector<suitUpgrades>& upgrades)
{
    // Goes by the rows, not the upgrades: spare rows are emptied of the previous category's names,
    // and upgrades beyond the last row are not listed.
    for (int i = 0; i < countOf(upgradeText); ++i) {
        Text& row = *upgradeText[i];
        row.text.clear();
        if (i < countOf(upgrades)) {
            row.text = upgrades[i].upgradeName;
            // A saved value of 1 or more counts as owned and gives full opacity; otherwise the
            // name is shown at a quarter.
            row.color = Color::white.withAlpha(saveManager::GetInt(upgrades[i].upgradePref) >= 1 ? 1 : unownedAlpha);
        }
    }
}

// The reset happens at once and the slide starts only after slideDelay, so the caller gets control
// back before the panel moves.
Routine suitManager::animatePanel()
{
    pAnim->resetPanel();
    co_await seconds(slideDelay);
    pAnim->animatePanel();
}

void suitButton::describe(Type<suitButton>& type)
{
    type.field("buttonNum", &suitButton::buttonNum)
        .field("suitM", &suitButton::suitM)
        .message("pressedButton", &suitButton::pressedButton);
}
