/*
 * Runs one space fight from the warning to the next scene. On start it chooses a kind and number
 * of enemies, announces them and creates them, then polls until all are gone and hands over to the
 * victory. A flight joins the same ending from the artillery room, through showFleeDialogue. Enemy
 * ships reach this component through the shared spawner pointer when they die, to draw for a
 * reward.
 */
#include "space/combat/shipSpawner.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"
#include "space/combat/artilleryRoom.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/fades/faderManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<shipSpawner> registered;

struct Wave {
    // An index into the spawner's ships.
    int kind;
    int count;
};

// By difficulty. Beyond these, the encounter chooses the kind and chance the count.
constexpr std::array<Wave, 6> firstWaves{{{0, 1}, {0, 1}, {0, 2}, {1, 1}, {0, 3}, {2, 1}}};

constexpr float arrivalTime = 2;
constexpr float pollTime = 0.25f;
constexpr float breathTime = 1.5f;
constexpr float lineTime = 4;
constexpr int killsPerReward = 3;
constexpr int chunksPerResource = 5;

} // namespace

void shipSpawner::ship::describe(Type<ship>& type)
{
    type.field("shipName", &ship::shipName)
        .field("shipObject", &ship::shipObject)
        .field("minSpawn", &ship::minSpawn)
        .field("maxSpawn", &ship::maxSpawn)
        .field("vo", &ship::vo);
}

void shipSpawner::resourceRewards::describe(Type<resourceRewards>& type)
{
    type.field("resourceName", &resourceRewards::resourceName).field("resourcePref", &resourceRewards::resourcePref);
}

void shipSpawner::describe(Type<shipSpawner>& type)
{
    type.field("enemyTarget", &shipSpawner::enemyTarget)
        .field("spawnPoints", &shipSpawner::spawnPoints)
        .field("ships", &shipSpawner::ships)
        .field("shipIcon", &shipSpawner::shipIcon)
        .field("warningSound", &shipSpawner::warningSound)
        .field("rewardSound", &shipSpawner::rewardSound)
        .field("rewards", &shipSpawner::rewards)
        .field("specialCombat", &shipSpawner::specialCombat)
        .field("room", &shipSpawner::room);
}

void shipSpawner::onStart()
{
    spawner = this;
    if (faderManager::fader)
        faderManager::fader->alphaOneFadeIn();
    // Kept from going below 0, because it becomes an index into firstWaves.
    curDifficulty = std::max(saveManager::GetInt("combatDifficulty"), 0);
    start(spawnShip());
}

Routine shipSpawner::spawnShip()
{
    std::optional<Wave> fixed;
    // Difficulty 3 gives one ship of kind 1. From 6 on, or in a story fight, there is no fixed
    // wave.
    if (!specialCombat && curDifficulty < countOf(firstWaves))
        fixed = firstWaves[static_cast<std::size_t>(curDifficulty)];
    // A story fight takes the first kind, with its count drawn by chance.
    int number = specialCombat ? 0 : fixed ? fixed->kind : saveManager::GetInt("encounterType");
    if (number < 0 || number >= countOf(ships)) {
        Log::warning("There is no kind of enemy ship [{}]; the first comes instead.", number);
        number = 0;
    }
    // A copy, which the routine keeps through its waits. The fallback to 0 needs at least one
    // entry in ships.
    const ship kind = ships.at(static_cast<std::size_t>(number));
    // Runs beside this routine: the line comes at 0.5 seconds, the voice at 0.8, and the ships at
    // 2.
    start(showWarning(kind));
    co_await seconds(arrivalTime);

    // The upper end is left out of the draw, so the 1 lets maxSpawn itself come up.
    const int drawn = Random::range(kind.minSpawn, kind.maxSpawn + 1);
    const int count = fixed ? fixed->count : drawn;
    for (int made = 0; made < count; ++made)
        spawnOne(kind);
    // With no ships made, checkShips would find none alive and declare a victory at once.
    if (count > 0)
        co_await checkShips();
}

void shipSpawner::spawnOne(const ship& kind)
{
    SceneObject& enemy = instantiate(*kind.shipObject, Random::pick(spawnPoints)->position());
    enemyShips.emplace_back(enemy);
    // A Destroyer is not given enemyTarget. It reports itself to the artillery room instead, and
    // its turrets aim at the room without being told.
    if (kind.shipName == "Destroyer") {
        enemy.broadcast("sendPlayerTarget");
    } else {
        // Both sides learn of each other: the target gets the ship, and the ship gets the target.
        enemyTarget->send("getTarget", Ref<SceneObject>(enemy));
        enemy.broadcast("getTarget", enemyTarget);
    }
}

void shipSpawner::say(const std::string& line, const Asset<AudioClip>& sound) const
{
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->showDialogue(shipIcon, "meow.2", line, lineTime, sound);
}

// Takes the kind by value, since the routine outlives the call that starts it.
Routine shipSpawner::showWarning(ship kind)
{
    co_await seconds(0.5f);
    say("Hostile " + kind.shipName + " approaching!", nullptr);
    // Kinds that share a name share the voice of the last of them.
    const auto named = [&](const ship& each) { return each.shipName == kind.shipName; };
    // Finds at least the kind itself, which was copied from this list, so the result can be used
    // unchecked.
    const auto voiced = std::ranges::find_if(ships.rbegin(), ships.rend(), named);
    co_await seconds(0.3f);
    get<AudioSource>()->playOneShot(voiced->vo);
}

Routine shipSpawner::checkShips()
{
    const auto exists = [](const Ref<SceneObject>& enemy) { return static_cast<bool>(enemy); };
    // A reference to a destroyed ship turns empty, and that is what the poll waits for. The list
    // itself does not shrink.
    while (std::ranges::any_of(enemyShips, exists))
        co_await seconds(pollTime);
    // Before the closing words, so that the player cannot abort a fight already won.
    if (room)
        room->finishedLevel();
    co_await showDefeatDialogue();
}

void shipSpawner::stopShooting()
{
    // Silences the survivors for good, unlike the stopShooting message of a hit, which works by
    // chance.
    for (const Ref<SceneObject>& enemy : enemyShips)
        if (enemy)
            enemy->broadcast("forceStopShooting");
}

Routine shipSpawner::showDefeatDialogue()
{
    co_await seconds(breathTime);
    // Saved for a victory and not for a flight. It stops growing at 6, the first value past the
    // fixed waves.
    if (curDifficulty < countOf(firstWaves))
        saveManager::SetInt("combatDifficulty", ++curDifficulty);
    // A story fight won outright goes on with the story too: the approach would leave it stranded.
    if (specialCombat) {
        // Needs room to be set in a story fight. The routine returns at once if another ending has
        // begun.
        room->start(room->doSpecialScene());
        co_return;
    }
    say("Hostile ship defeated. No more threats detected.", warningSound);
    co_await fadeToApproachScene();
}

Routine shipSpawner::showFleeDialogue()
{
    co_await seconds(breathTime);
    say("You were able to flee successfully.", warningSound);
    co_await fadeToApproachScene();
}

Routine shipSpawner::fadeToApproachScene()
{
    // Leaves three seconds for reading. The fade then begins, and the last wait lets it run before
    // the scene changes.
    co_await seconds(3);
    if (faderManager::fader)
        faderManager::fader->doFadeOut();
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->closeDialogue();
    co_await seconds(1.1f);
    // Here, because a last shot can win a fight that is already being fled, and it is survived only once.
    achievements::UpdateAchievementStatus(achievements::AchievementID::SPACE_ROOKIE, 1);
    achievements::UpdateAchievementStatus(achievements::AchievementID::SPACE_COWBOY, 1);
    Scenes::load("planetApproach");
}

void shipSpawner::doDeathReward(int multiplier)
{
    // One kill in three pays.
    if (Random::range(0, killsPerReward) != 0)
        return;
    const std::string& name = Random::pick(rewards).resourceName;
    // Draws 10 to 19 before the multiplier. With 15 drawn and a multiplier of 2, that is 30 of a
    // resource, or 150 Chunks.
    int amount = multiplier * Random::range(10, 20);
    if (name == "Chunks") {
        amount *= chunksPerResource;
        // Chunks are a plain shared count, while the other rewards are added by name.
        chunksManager::chunks += amount;
    } else {
        resourcesPage::resource->addResource(name, amount);
    }
    notificationManager::notify()->showNotification(fmt::format("+{} {}", amount, name), 1.5f, nullptr, true);
    get<AudioSource>()->playOneShot(rewardSound);
}
