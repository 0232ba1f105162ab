/*
 * Fills in the loot step of `Crate`: throws random items from its list upwards and out to the
 * sides from where the crate stands.
 */
#include "world/loot/lootCrate.h"

#include "engine/physics/RigidBody.h"

namespace {

const Registered<lootCrate> registered;

constexpr int mostDrops = 3;
constexpr int sideForce = 300;
constexpr int leastLift = 200;
constexpr int mostLift = 400;

} // namespace

void lootCrate::describe(Type<lootCrate>& type)
{
    type.base<Crate>().field("loot", &lootCrate::loot);
}

void lootCrate::dropLoot()
{
    if (loot.empty())
        return;
    const auto force = [](int from, int to) { return static_cast<float>(Random::range(from, to)); };
    // The upper end is left out of the range, hence the added one. Each draw is separate, so one
    // item can come up twice.
    for (int drops = Random::range(1, mostDrops + 1); drops > 0; --drops)
        if (const auto body = instantiate(*Random::pick(loot), object().position()).get<RigidBody>())
            body->addForce({force(-sideForce, sideForce), force(leastLift, mostLift), force(-sideForce, sideForce)});
}
