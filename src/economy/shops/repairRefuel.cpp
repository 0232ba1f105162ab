/*
 * Prices a full hull repair and a full tank by what the ship lacks, and sells them. update
 * reprices about once a second, so the labels follow the gauges and the balance. Both sales go
 * through buy, which charges the cost stored by the last calculateCosts and then reprices at once.
 */
#include "economy/shops/repairRefuel.h"

#include "economy/MenuColors.h"
#include "economy/currency/chunksManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/Text.h"
#include "space/ship/shipManager.h"
#include "ui/audio/musicManager.h"

namespace {

const Registered<repairRefuel> registered;

constexpr float chunksPerHullPoint = 50;
constexpr float chunksPerFuelUnit = 0.5f;
constexpr float recalcInterval = 1;

void showCost(Text& label, int cost)
{
    const bool canPay = chunksManager::chunks >= cost;
    label.color = MenuColors::byMeans(canPay);
    label.text = canPay ? fmt::format("Cost: {} chunks", cost) : "Not enough chunks!";
}

} // namespace

void repairRefuel::describe(Type<repairRefuel>& type)
{
    type.field("refuelCostText", &repairRefuel::refuelCostText)
        .field("repairCostText", &repairRefuel::repairCostText)
        .field("repairSound", &repairRefuel::repairSound)
        .field("refuelSound", &repairRefuel::refuelSound)
        .state("repairCost", &repairRefuel::repairCost)
        .state("refuelCost", &repairRefuel::refuelCost)
        .message("doHullRepair", &repairRefuel::doHullRepair)
        .message("doRefuel", &repairRefuel::doRefuel);
}

void repairRefuel::update()
{
    recalcCounter += Time::delta();
    if (recalcCounter > recalcInterval) {
        recalcCounter = 0;
        calculateCosts();
    }
}

void repairRefuel::calculateCosts()
{
    // Fractions are rounded down: 2.5 missing hull points cost 125 chunks, and 3 missing units of
    // fuel come to 1.5 and cost 1.
    repairCost = static_cast<int>(std::floor((shipManager::hullMax - shipManager::hullHealth) * chunksPerHullPoint));
    refuelCost = static_cast<int>(std::floor((shipManager::fuelMax - shipManager::fuel) * chunksPerFuelUnit));
    showCost(*refuelCostText, refuelCost);
    showCost(*repairCostText, repairCost);
}

void repairRefuel::doHullRepair()
{
    buy(shipManager::hullHealth, shipManager::hullMax, repairCost, repairSound);
}

void repairRefuel::doRefuel()
{
    buy(shipManager::fuel, shipManager::fuelMax, refuelCost, refuelSound);
}

void repairRefuel::buy(float& gauge, float full, int cost, const Asset<AudioClip>& sound)
{
    if (chunksManager::chunks >= cost) {
        // The gauge is a reference to the ship's own value, so this fills the ship itself.
        gauge = full;
        chunksManager::chunks -= cost;
        if (const auto music = musicManager::manager())
            music->playSingleSound(sound);
    }
    // Runs after a refusal as well as a sale. After a sale the gauge is full and its cost drops to
    // 0, so a second press does not charge the old price again.
    calculateCosts();
}
