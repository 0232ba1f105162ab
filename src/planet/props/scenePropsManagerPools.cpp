// Building the pools and spawning from them. Planets repeat from their seed, so the order of the draws is fixed.

#include "creatures/ground/herdManager.h"
#include "economy/scanning/scannableObject.h"
#include "foundation/props/propSaveSystem.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/props/parkedProp.h"
#include "planet/props/scenePropsManager.h"
#include "platform/achievements/achievements.h"

namespace {

// Bounds the search for one slot. With evenly drawn entries of which one in ten suits, thirty
// picks all miss about 4 times in 100, and setupCurrent then gives up the whole pool.
constexpr int mostPicks = 30;
constexpr int everyBiome = 0;

void registerVisit()
{
    using enum achievements::AchievementID;
    const Ref<propSaveSystem> saves = propSaveSystem::sys;
    if (!saves)
        return;
    const int seed = saveManager::GetInt("currentPlanetSeed");
    // The achievements are updated only for a seed the save system doesn't know, so the question
    // is put before newPlanetSetup receives that seed.
    if (!saves->checkPlanetExists(seed))
        for (const auto achievement : {EXPLORER, NOMAD, WANDERER})
            achievements::UpdateAchievementStatus(achievement, 1);
    saves->newPlanetSetup(seed);
}

// None when no pick suits the biome.
Template pickForBiome(const std::vector<scenePropsManager::obj>& objects)
{
    // In biome 2 an entry with ids 1 and 2 suits, and so does one with id 0, while one with only
    // id 1 is drawn again. An entry without ids never suits.
    const auto suits = [](int id) { return id == scenePropsManager::currentBiome || id == everyBiome; };
    for (int pick = 0; pick < mostPicks && !objects.empty(); ++pick)
        if (const auto& picked = Random::pick(objects); std::ranges::any_of(picked.biomeIds, suits))
            return picked.propObject;
    return {};
}

// Still switched off, like the member.
SceneObject& copyMember(const SceneObject& member, Vec3 position)
{
    const auto yaw = static_cast<float>(Random::range(-180, 180));
    SceneObject& copy = instantiate(member, position, Quat::euler(0, yaw, 0));
    scenePropsManager::createId(copy);
    return copy;
}

// Second half of making a copy, kept apart from copyMember so that spawnNewProp can look at a copy
// before it is switched on.
void release(SceneObject& copy, const SceneObject& member, Ref<SceneObject> parent)
{
    copy.setActive(true);
    parkedProp::shareScan(member, copy);
    copy.setParent(parent);
}

} // namespace

void scenePropsManager::createNewProps()
{
    clearLandingNodes();
    clearStructureNodes();
    Log::info("Create new props called");
    cleanUpOldProps();
    registerVisit();
    // This must come before the pools are filled, because pickForBiome reads currentBiome.
    chooseBiome();
    for (prop& kind : genProps) {
        // The spawn limit is per planet, so the count restarts with the pool.
        kind.currentCount = 0;
        kind.currents = setupCurrent(kind.propObjects, kind.uniqueLimit, kind.type);
    }
    inited = true;
}

void scenePropsManager::chooseBiome()
{
    std::vector<int> candidates;
    for (const biomeClass& biome : biomes)
        if (biome.holds(atmosphereManager::planetTemperature))
            candidates.push_back(biome.biomeId);
    if (candidates.empty())
        Log::warning("No biomes were picked for this temperature! Setting biome ID to 0.");
    // At temperature 220, ranges 50 to 250 and 200 to 300 both qualify and one is drawn. Without a
    // match the biome is 0, which only entries listing 0 suit.
    currentBiome = candidates.empty() ? everyBiome : Random::pick(candidates);
    Log::info("Current biome: {}", currentBiome);
}

scenePropsManager::Pool scenePropsManager::setupCurrent(const std::vector<obj>& objects, int count,
                                                        const std::string& nme)
{
    Pool pool;
    for (int slot = 0; slot < count; ++slot) {
        const Template source = pickForBiome(objects);
        // One slot without a match gives up the pool, and drawMember then skips the type. Members
        // already made stay children of this object until cleanUpOldProps destroys them.
        if (!source) {
            Log::warning("Couldn't find a prop for a matching biome in {}", nme);
            return {};
        }
        // A repeat leaves an empty slot instead of drawing again: picks A, B, A give A, B and
        // none, so a request that lands on the third slot spawns nothing. The test relies on a
        // member keeping its template's name.
        const bool used = std::ranges::any_of(
            pool, [&](const Ref<SceneObject>& member) { return member && member->name() == source.name(); });
        pool.emplace_back(used ? nullptr : &createMember(source));
    }
    return pool;
}

SceneObject& scenePropsManager::createMember(const Template& source)
{
    SceneObject& member = parkedProp::create(source);
    createId(member);
    member.broadcast("setupClone");
    member.setActive(false);
    parkedProp::createScan(member);
    // Being a child of this object is how cleanUpOldProps finds the member again.
    member.setParent(object());
    return member;
}

void scenePropsManager::createId(SceneObject& tgt)
{
    if (propSaveSystem::sys)
        propSaveSystem::sys->setupProp(tgt);
}

// By the children, since the members of a pool that could not be filled are in no list.
void scenePropsManager::cleanUpOldProps()
{
    for (const Ref<SceneObject>& member : object().children())
        member->destroy();
    for (prop& kind : genProps)
        kind.currents.clear();
    inited = false;
}

void scenePropsManager::spawnNewProp(const std::string& type, const SceneObject& pos, Ref<SceneObject> parent)
{
    if (!inited) {
        createNewProps();
        return;
    }
    const Ref<SceneObject> member = type.empty() ? nullptr : drawMember(type);
    if (!member)
        return;

    SceneObject& first = copyMember(*member, pos.position());
    // The first copy stays switched off while its herd size is read and the others are released.
    // The range leaves out its upper end, so an amount of 5 adds 0 to 4 copies, a herd of one to
    // five. A herd counts as one request against the spawn limit.
    if (const Ref<herdManager> herd = first.get<herdManager>())
        for (int more = Random::range(0, herd->getHerdAmount()); more > 0; --more)
            release(copyMember(*member, pos.position()), *member, parent);
    release(first, *member, parent);
}

Ref<SceneObject> scenePropsManager::drawMember(const std::string& type)
{
    Ref<SceneObject> member;
    for (prop& kind : genProps) {
        if (kind.currents.empty() || kind.type != type)
            continue;
        // The draw comes before the limit check, so a refused request uses up the same random draw
        // as a granted one.
        member = Random::pick(kind.currents);
        // With a limit of 2 the third request raises the count to 3 and gets none. Requests that
        // land on an empty slot count too.
        if (++kind.currentCount > kind.spawnLimit && kind.spawnLimit > 0)
            return nullptr;
    }
    return member;
}
