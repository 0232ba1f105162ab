/*
 * Shows one category of ship parts at a time. Choosing a category switches on its model and
 * underline, fills the shared title, description and upgrade texts, and stores its index in shown.
 * The frame update reads that index and does nothing but ease button sizes and underline widths
 * towards it, so a choice appears at once while its highlight grows over several frames.
 */
#include "economy/inventory/shipUIManager.h"

#include "engine/widgets/Text.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<shipUIManager> registered;

constexpr float easing = 14;
constexpr Vec3 activeButtonScale{1.1f, 1.1f, 1};
constexpr Vec3 idleButtonScale{0.8f, 0.8f, 1};
constexpr float lineThickness = 0.015f;

// Covers a share of the remaining distance on each call, so it slows towards the target. At 60
// frames a second the share is 14 / 60, about 0.23.
void easeScale(SceneObject& object, Vec3 target)
{
    object.setLocalScale(lerp(object.localScale(), target, easing * Time::realDelta()));
}

} // namespace

void shipUIManager::category::describe(Type<category>& type)
{
    type.field("name", &category::name)
        .field("description", &category::description)
        .field("panelModel", &category::panelModel)
        .field("button", &category::button)
        .field("line", &category::line)
        .field("upgrades", &category::upgrades);
}

void shipUIManager::describe(Type<shipUIManager>& type)
{
    type.field("categories", &shipUIManager::categories)
        .field("panelTitle", &shipUIManager::panelTitle)
        .field("description", &shipUIManager::description)
        .field("upgradeSlots", &shipUIManager::upgradeSlots)
        .message("pressedButton", &shipUIManager::pressedButton);
}

void shipUIManager::onStart()
{
    // The full widths must be read before update first runs, as it shrinks every unselected
    // underline towards 0.
    for (category& each : categories)
        each.lineScale = each.line->localScale().x;
}

void shipUIManager::update()
{
    for (int i = 0; const category& each : categories) {
        const bool active = i++ == shown;
        easeScale(*each.button, active ? activeButtonScale : idleButtonScale);
        easeScale(*each.line, {active ? each.lineScale : 0, lineThickness, 1});
    }
}

void shipUIManager::pressedCategory(int num, bool useSound)
{
    // An index out of range throws here, before shown or any object has changed.
    const category& chosen = categories.at(static_cast<std::size_t>(num));
    shown = num;
    for (const category& each : categories) {
        // Compares addresses, so two categories with equal contents are still told apart.
        each.line->setActive(&each == &chosen);
        each.panelModel->setActive(&each == &chosen);
    }
    panelTitle->text = chosen.name;
    description->text = chosen.description;
    upgrade::fill(upgradeSlots, chosen.upgrades, upgrade::Numbering::everyLevel);
    if (useSound)
        sfxManager::playNamed("uiSelect");
}
