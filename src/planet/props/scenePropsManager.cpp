/*
 * Chooses a generation scene by temperature, finds authored templates by name and keeps the lists
 * of landing and structure nodes. The node lists hold references that can turn empty when terrain
 * is removed, so the lookups pass over or erase such entries before using them. A listener,
 * present only while the component is enabled, empties the prop pools when certain scenes become
 * current. An instance that isn't the one props() returns destroys itself on start.
 */
#include "planet/props/scenePropsManager.h"

#include "story/missions/questSpawners.h"

namespace {

const Registered<scenePropsManager> registered;

constexpr float farthestLandingNode = 10000;

// "rock (2)" gives "rock".
std::string cleaned(const std::string& name)
{
    // The cut is at the first bracket, so "rock (big) (2)" also gives "rock". A name without a
    // bracket comes back unchanged, spaces included.
    const std::size_t bracket = name.find('(');
    return bracket == std::string::npos ? name : std::string(trimmed(name.substr(0, bracket)));
}

} // namespace

void scenePropsManager::biomeClass::describe(Type<biomeClass>& type)
{
    type.field("biomeName", &biomeClass::biomeName)
        .field("biomeId", &biomeClass::biomeId)
        .field("tempMin", &biomeClass::tempMin)
        .field("tempMax", &biomeClass::tempMax)
        .sceneField("genScenes", &biomeClass::genScenes);
}

void scenePropsManager::obj::describe(Type<obj>& type)
{
    type.field("propObject", &obj::propObject).field("biomeIds", &obj::biomeIds);
}

void scenePropsManager::prop::describe(Type<prop>& type)
{
    type.field("type", &prop::type)
        .field("uniqueLimit", &prop::uniqueLimit)
        .field("spawnLimit", &prop::spawnLimit)
        .field("propObjects", &prop::propObjects);
}

void scenePropsManager::describe(Type<scenePropsManager>& type)
{
    type.field("genProps", &scenePropsManager::genProps)
        .field("biomes", &scenePropsManager::biomes)
        .field("extraScanTemplates", &scenePropsManager::extraScanTemplates)
        .field("debugBiome", &scenePropsManager::debugBiome)
        .field("debugBiomeId", &scenePropsManager::debugBiomeId)
        .state("inited", &scenePropsManager::inited)
        .message("createNewProps", &scenePropsManager::createNewProps);
}

void scenePropsManager::onEnable()
{
    // The listener captures a raw pointer to this object, so onDisable must remove it; `this`
    // doubles as the key for that.
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) {
        // What counts is the current scene, not the one just loaded, so a scene loaded beside the
        // planet leaves the pools alone.
        const std::string& scene = Scenes::current();
        if (scene == "planetLeave" || scene == "starmap" || scene == "death")
            cleanUpOldProps();
    });
}

void scenePropsManager::onDisable()
{
    Scenes::loaded().remove(this);
}

void scenePropsManager::onStart()
{
    clearLandingNodes();
    clearStructureNodes();
    if (props() != this)
        object().destroy();
}

void scenePropsManager::setGenScene(float temp)
{
    // The first matching range wins, so the order of the biomes matters where ranges overlap;
    // chooseBiome instead draws among all that match.
    const auto biome = std::ranges::find_if(biomes, [temp](const biomeClass& each) { return each.holds(temp); });
    genSceneName = biome == biomes.end() ? "gen" : Random::pick(biome->genScenes);
}

Template scenePropsManager::FindPropByName(const std::string& name) const
{
    if (name.empty())
        return {};
    // The exact name is tried on every pooled template before the shortened one, so a template
    // really named "rock (2)" beats "rock". The extras come after both, so even a shortened match
    // in genProps beats an exact one there.
    const std::array names{name, cleaned(name)};
    for (const std::string& wanted : names)
        for (const prop& kind : genProps)
            for (const obj& entry : kind.propObjects)
                if (entry.propObject && entry.propObject.name() == wanted)
                    return entry.propObject;
    for (const std::string& wanted : names)
        for (const Template& extra : extraScanTemplates)
            if (extra && extra.name() == wanted)
                return extra;
    return {};
}

Ref<SceneObject> scenePropsManager::getClosestNode(Vec3 pos) const
{
    Ref<SceneObject> closest;
    // Starting from the limit makes a node 10000 or more away count as none. On a tie the earlier
    // node stays.
    float least = farthestLandingNode;
    for (const Ref<SceneObject>& node : landingNodes) {
        if (node && distance(pos, node->position()) < least) {
            least = distance(pos, node->position());
            closest = node;
        }
    }
    return closest;
}

void scenePropsManager::addStructureNode(Ref<questStructureNode> qsn)
{
    structureNodes.push_back(qsn);
}

void scenePropsManager::clearStructureNodes()
{
    structureNodes.clear();
}

void scenePropsManager::spawnQuestStructure(const std::string& missionName)
{
    // With no live node left nothing is spawned, and the caller gets no sign of it.
    if (const Ref<questStructureNode> node = spawnRandomStructure())
        node->spawnSpecificItem(missionName);
}

Ref<questStructureNode> scenePropsManager::spawnRandomStructure()
{
    // Nodes go with a piece of terrain that is taken away again.
    std::erase_if(structureNodes, [](const Ref<questStructureNode>& node) { return !node; });
    // With the dead nodes erased the draw can only land on one that still exists.
    return structureNodes.empty() ? nullptr : Random::pick(structureNodes);
}
