// What journeys do between the stars.

#include "dev/drive/Journey.h"
#include "space/encounters/encounterManager.h"

namespace dev {
namespace {

// Starts the shipped encounter of that name, as a jump or an approach would.
void encounter(Journey&, Words& words)
{
    const std::string name = words.take();
    const auto keepOnly = [&](std::vector<encounterManager::encounter>& list) {
        std::erase_if(list, [&](const encounterManager::encounter& entry) { return entry.name != name; });
        return !list.empty();
    };
    encounterManager& manager = *encounterManager::manager();
    if (keepOnly(manager.warpEncounters))
        manager.doRandomWarpEncounter();
    else if (keepOnly(manager.planetEncounters))
        manager.doRandomPlanetEncounter();
    else
        throw Missing(fmt::format("there is no encounter '{}'", name));
}

const Register<Verb> verbs{{"encounter", encounter}};

} // namespace
} // namespace dev
