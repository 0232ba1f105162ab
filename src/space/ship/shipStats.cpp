#include "space/ship/shipStats.h"

#include "space/ship/shipManager.h"

namespace {

const Registered<shipStats> registered;

constexpr float easeRate = 4;

void ease(Ref<SceneObject> bar, float amount, float most)
{
    if (bar)
        bar->setLocalScale(lerp(bar->localScale(), {inverseLerp(0, most, amount), 1, 1}, easeRate * Time::delta()));
}

} // namespace

void shipStats::describe(Type<shipStats>& type)
{
    type.field("fuelBar", &shipStats::fuelBar).field("hullBar", &shipStats::hullBar);
}

void shipStats::update()
{
    ease(fuelBar, shipManager::fuel, shipManager::fuelMax);
    ease(hullBar, shipManager::hullHealth, shipManager::hullMax);
}
