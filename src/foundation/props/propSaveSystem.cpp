#include "foundation/props/propSaveSystem.h"

#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<propSaveSystem> registered;

// The entry whose `key` is `wanted`, or null. Of several, the last one counts.
template <class Entry>
Entry* entryWith(std::vector<Entry>& entries, int Entry::*key, int wanted)
{
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), wanted, key);
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace

void propSaveSystem::describe(Type<propSaveSystem>& type)
{
    type.state("currentSeed", &propSaveSystem::currentSeed)
        .state("idCount", &propSaveSystem::idCount)
        .state("inited", &propSaveSystem::inited);
}

void propSaveSystem::onCreate()
{
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { inited = false; });
}

void propSaveSystem::onEnable()
{
    if (!sys)
        sys = this;
    currentPropStats.clear();
    loadAllData();
}

void propSaveSystem::newPlanetSetup(int seed)
{
    currentSeed = seed;
    idCount = 0;
    loadCurrentPlanet();
}

void propSaveSystem::setupProp(SceneObject& target)
{
    propId::propStats status;
    status.id = ++idCount;
    if (const auto* saved = entryWith(currentPropStats, &propId::propStats::id, status.id))
        status.copyFlags(*saved);
    const Ref<propId> prop = target.get<propId>();
    (prop ? *prop : target.add<propId>()).setPropStatus(status);
}

void propSaveSystem::updateProp(const propId::propStats& changed)
{
    // A damaged save may list a number twice; every copy keeps up.
    bool found = false;
    for (propId::propStats& entry : currentPropStats)
        if (entry.id == changed.id) {
            entry.copyFlags(changed);
            found = true;
        }
    if (!found) {
        propId::propStats& entry = currentPropStats.emplace_back();
        entry.id = changed.id;
        entry.copyFlags(changed);
    }
    saveAllData();
}

bool propSaveSystem::checkPlanetExists(int seed) const
{
    return std::ranges::count(allProps, seed, &planetProps::planetSeed) > 0;
}

void propSaveSystem::deleteSave()
{
    saveManager::DeleteKey(PLAYER_PREFS_KEY_V1);
}

void propSaveSystem::loadAllData()
{
    if (saveManager::HasKey(PLAYER_PREFS_KEY_V1))
        saveManager::DeleteKey(PLAYER_PREFS_KEY_V1);
    allProps.clear();
    if (!saveManager::HasKey(PLAYER_PREFS_KEY_V2)) {
        Log::warning("No save prop file exists.");
        return;
    }
    if (auto saved = saveManager::GetRecordSerializableObject<planetPropsSaveData>(PLAYER_PREFS_KEY_V2))
        allProps = std::move(saved->m_Data);
    Log::info("Just loaded [{}] planet props.", allProps.size());
}

void propSaveSystem::loadCurrentPlanet()
{
    const planetProps* visited = entryWith(allProps, &planetProps::planetSeed, currentSeed);
    // A planet never seen starts with nothing: the last planet's records would mark its props scanned or destroyed.
    currentPropStats = visited ? visited->allPropStats : std::vector<propId::propStats>{};
    inited = true;
    if (!visited)
        saveAllData();
}

void propSaveSystem::saveAllData()
{
    bool found = false;
    for (planetProps& planet : allProps)
        if (planet.planetSeed == currentSeed) {
            planet.allPropStats = currentPropStats;
            Log::info("Found existing prop to save over! - {}", currentPropStats.size());
            found = true;
        }
    if (!found) {
        planetProps& planet = allProps.emplace_back();
        planet.planetSeed = currentSeed;
        planet.allPropStats = currentPropStats;
    }

    planetPropsSaveData container;
    container.m_Data = allProps;
    saveManager::SetRecordSerializableObject(PLAYER_PREFS_KEY_V2, container);
    Log::info("Should have saved planet prop data! Data length: {}", allProps.size());
}

void propSaveSystem::planetProps::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(planetSeed);
    stream.SerializeList(allPropStats);
}

void propSaveSystem::planetProps::Deserialize(RecordSerializer& stream)
{
    try {
        planetSeed = stream.DeserializeInt();
        stream.DeserializeList(allPropStats);
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing planetProps [{}].", failure.what());
    }
}

void propSaveSystem::planetPropsSaveData::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(SAVE_VERSION);
    stream.SerializeList(m_Data);
}

void propSaveSystem::planetPropsSaveData::Deserialize(RecordSerializer& stream)
{
    try {
        [[maybe_unused]] const int version = stream.DeserializeInt();
        stream.DeserializeList(m_Data);
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing planet props data [{}].", failure.what());
    }
}
