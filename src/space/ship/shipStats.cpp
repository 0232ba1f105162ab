/*
 * Each frame moves the horizontal scale of the two bars part of the way towards the current fuel
 * and hull shares.
 */
#include "space/ship/shipStats.h"

#include "space/ship/shipManager.h"

namespace {

const Registered<shipStats> registered;

constexpr float easeRate = 4;

} // namespace

void shipStats::describe(Type<shipStats>& type)
{
    type.field("fuelBar", &shipStats::fuelBar).field("hullBar", &shipStats::hullBar);
}

void shipStats::easeBar(SceneObject& bar, float share)
{
    // The share is held between 0 and 1, so a bar never aims beyond full width. At a frame of
    // 0.025 s a tenth of the gap closes.
    bar.setLocalScale(lerp(bar.localScale(), {clamp01(share), 1, 1}, easeRate * Time::delta()));
}

void shipStats::update()
{
    if (fuelBar)
        easeBar(*fuelBar, shipManager::fuel / shipManager::fuelMax);
    if (hullBar)
        easeBar(*hullBar, shipManager::hullHealth / shipManager::hullMax);
}
