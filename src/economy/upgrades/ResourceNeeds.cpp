/*
 * Shows two needs as text lines and as bars that grow towards the share already held. showNeeds
 * and clearNeeds set the target percentages and empty the bars, and easeAmountBars then moves the
 * bars a little at each call, so it has to be called frame after frame.
 */
#include "economy/upgrades/ResourceNeeds.h"

#include "economy/MenuColors.h"
#include "economy/currency/resourcesPage.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"

namespace {

constexpr float widthPerPercent = 0.34f;
constexpr float barHeight = 100;
constexpr float easing = 6;

void ease(Widget& bar, float percent)
{
    // A full bar is 100 * 0.34 = 34 wide. At 60 frames a second each call covers about 6 / 60, a
    // tenth, of the remaining way.
    bar.setSize(lerp(bar.size(), Vec2{percent * widthPerPercent, barHeight}, Time::delta() * easing));
}

} // namespace

int ResourceNeeds::Need::held() const
{
    return saveManager::GetInt(resourcesPage::keyOf(name));
}

void ResourceNeeds::showNeeds(const Needs& needs)
{
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const Need& need = needs[i];
        requiredResources.at(i)->text = fmt::format("{} {}", need.quantity, need.name);
        requiredResources.at(i)->color = MenuColors::byMeans(need.isMet());
        // Whole-number division: 3 held of 8 gives 37. A need of 0 is met with nothing held, so it
        // does not reach the division.
        percents[i] = static_cast<float>(need.isMet() ? 100 : need.held() * 100 / need.quantity);
    }
    refreshAmountBars();
}

void ResourceNeeds::clearNeeds()
{
    for (const Ref<Text>& line : requiredResources)
        line->text.clear();
    percents = {};
    refreshAmountBars();
}

void ResourceNeeds::refreshAmountBars()
{
    resource1Bar->setSize({0, barHeight});
    resource2Bar->setSize({0, barHeight});
}

void ResourceNeeds::easeAmountBars()
{
    ease(*resource1Bar, percents[0]);
    ease(*resource2Bar, percents[1]);
}
