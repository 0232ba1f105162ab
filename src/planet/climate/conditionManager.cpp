/*
 * Decides on enabling whether the planet's temperature harms the player, then deals one point of
 * damage at a fixed interval for as long as the component runs. The decision combines the
 * temperature band, the saved upgrade for that band and the list of sheltered scenes. An upgrade
 * gained later counts only after the component is enabled again.
 */
#include "planet/climate/conditionManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "player/health/playerHealth.h"
#include "story/dialogue/npcDialogue.h"

namespace {

const Registered<conditionManager> registered;

// Seconds.
constexpr float hitInterval = 1.1f;
constexpr float warningTime = 10;

struct Band {
    float from;
    float below;
    std::string_view resistanceKey;
};

// Each band includes its lower end and excludes its upper one, so -250 asks for coldResistance.
// From -100 up to just below 400 no band applies and no upgrade is needed.
constexpr Band harmfulBands[] = {{-400, -250, "extremeColdResistance"},
                                 {-250, -100, "coldResistance"},
                                 {400, 1000, "heatResistance"},
                                 {1000, 1600, "extremeHeatResistance"}};

} // namespace

void conditionManager::describe(Type<conditionManager>& type)
{
    type.field("avatar", &conditionManager::avatar)
        .field("npcName", &conditionManager::npcName)
        .field("dialogue", &conditionManager::dialogue)
        .field("dialogueSound", &conditionManager::dialogueSound)
        .sceneField("shelteredScenes", &conditionManager::shelteredScenes)
        .state("badConditions", &conditionManager::badConditions);
}

std::string_view conditionManager::resistanceFor(float temperature)
{
    const auto band = std::ranges::find_if(
        harmfulBands, [&](const Band& each) { return each.from <= temperature && temperature < each.below; });
    return band == std::end(harmfulBands) ? std::string_view() : band->resistanceKey;
}

bool conditionManager::isHarmful(float temperature)
{
    const std::string_view key = resistanceFor(temperature);
    // A saved value of 0 means the upgrade is lacking; any other value makes the band harmless.
    return !key.empty() && saveManager::GetInt(key) == 0;
}

void conditionManager::onEnable()
{
    health = get<playerHealth>();
    // Starts with the interval already full, so the first hit and the warning come on the first
    // update that counts, not 1.1 seconds later.
    conditionCounter = hitInterval;
    shownMessage = false;
    const bool sheltered = std::ranges::count(shelteredScenes, Scenes::current()) > 0;
    badConditions = !sheltered && isHarmful(atmosphereManager::planetTemperature);
}

void conditionManager::update()
{
    // The counter stands still during invincibility, so no hits pile up for afterwards.
    if (playerHealth::invincible || !badConditions)
        return;
    conditionCounter += Time::delta();
    if (conditionCounter < hitInterval)
        return;
    // The flag is set even when there is no dialogue to show the warning, so it is tried once per
    // enabling.
    if (!std::exchange(shownMessage, true) && npcDialogue::dialogue)
        npcDialogue::dialogue->showDialogue(avatar, npcName, dialogue, warningTime, dialogueSound);
    // Reset to zero instead of reduced by the interval, so one long frame costs a single hit.
    conditionCounter = 0;
    if (health)
        health->gotHit(1);
}
