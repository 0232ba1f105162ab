// How a scannable object comes by its record. Planets repeat from their seed, so the order of the draws is fixed.

#include "economy/scanning/scannableObject.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/treeScanCreator.h"
#include "planet/terrain/terrainGenerator.h"

namespace {

// Seconds in which a spawner may still hand over a record.
constexpr float setUpDelay = 1.5f;
// One scan in so many is rare.
constexpr int rarity = 20;
constexpr int rarityWithDoll = 17;
constexpr float hotPlanetAbove = 40;

int drawValue(bool rare)
{
    return rare ? Random::range(200, 300) : Random::range(10, 30);
}

// One of the entries `first` to `last`.
std::string drawAttribute(int first, int last)
{
    const std::array attributes{"Survival Instinct", "Enhanced Retina", "Tempered Nanocells",
                                atmosphereManager::planetTemperature > hotPlanetAbove ? "Heat Resistance"
                                                                                      : "Cold Resistance"};
    return attributes.at(static_cast<std::size_t>(Random::range(first, last + 1)));
}

// The object's path, each step with its place among the siblings of its name, which the scene's content repeats at
// every start.
std::string pathWithOrdinals(const SceneObject& object)
{
    const Ref<SceneObject> parent = object.parent();
    int ordinal = 0;
    if (parent)
        for (int i = 0; i < object.siblingIndex(); ++i)
            ordinal += parent->child(i).name() == object.name();
    else
        for (const Ref<SceneObject>& root : Scenes::roots()) {
            if (root.get() == &object)
                break;
            ordinal += root->name() == object.name();
        }
    const std::string step = fmt::format("{}#{}", object.name(), ordinal);
    return parent ? pathWithOrdinals(*parent) + "/" + step : step;
}

// Empty where the planet is grown from its seed. A scene built by hand (a story planet, a station, a derelict) is the
// same at every visit, and so is the object's place in it.
std::string placeInScene(const SceneObject& object)
{
    const Ref<terrainGenerator> generator = Scenes::find<terrainGenerator>();
    return generator && !generator->staticPlanet ? "" : Scenes::current() + " " + pathWithOrdinals(object);
}

// Lends the game's generator a stream of its own for the lifetime of the value.
class LentGenerator {
public:
    explicit LentGenerator(std::string_view topic) : kept(Random::global())
    {
        // FNV-1a: the same on every platform.
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char letter : topic)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        Random::global() = RandomStream(hash);
    }
    LentGenerator(const LentGenerator&) = delete;
    LentGenerator& operator=(const LentGenerator&) = delete;
    ~LentGenerator() { Random::global() = kept; }

private:
    RandomStream kept;
};

} // namespace

void scannableObject::onStart()
{
    if (species == "Plant")
        species = "Flora";
    start(setUpUnlessSpawned());
}

Routine scannableObject::setUpUnlessSpawned()
{
    co_await seconds(setUpDelay);
    completeSetUp();
}

void scannableObject::completeSetUp()
{
    const Ref<treeScanCreator> flora = isTree ? treeScanCreator::creator : nullptr;
    if (const scanInfo* shared = flora ? flora->getTreeDataById(treeId) : nullptr)
        setScan(*shared);
    else if (!setUp)
        setUpByPlace();
}

// In a scene built by hand, an object's record is drawn again from its place in the scene, so that it has the same
// name, data type and value at every start, whatever the frame-timed game generator gave: after a quit and a continue,
// or on the next visit, the catalogue still knows it by that name. The first set-up still makes the draws it always
// made, so that what the scene draws after it is not shifted, and it rolls the rarity afresh.
void scannableObject::setUpByPlace()
{
    setupScanInfo(true);
    if (const std::string place = placeInScene(object()); !place.empty()) {
        const LentGenerator byPlace(place);
        setupScanInfo(false);
    }
}

void scannableObject::setupScanInfo(bool setRandomRare)
{
    std::string generatedName = getScannableName();
    if (generatedName.empty()) {
        species = "Flora";
        generatedName = getScannableName();
    }
    scan = {};
    scan.name = staticName.empty() ? generatedName : staticName;
    scan.species = species;
    scan.dataType = getRandomType();
    scan.use = use;
    scan.value = drawValue(rare);
    if (isSpecial)
        scan.value = specialValue;

    if (rare)
        setRareType();
    else if (setRandomRare)
        setRandomRarity();
    setUp = true;
}

void scannableObject::setScan(const scanInfo& newScan)
{
    scanInfo copy;
    copy.name = staticName.empty() ? newScan.name : staticName;
    copy.species = newScan.species;
    copy.dataType = newScan.dataType;
    copy.use = newScan.use;
    copy.value = newScan.value;
    copy.rare = newScan.rare;
    scan = std::move(copy);
    setRandomRarity();
    setUp = true;
}

void scannableObject::setRandomRarity()
{
    const int draw = Random::range(0, saveManager::GetInt("trinketDoll") >= 1 ? rarityWithDoll : rarity);
    if (draw == 0 || isSpecial)
        setRareType();
}

void scannableObject::setRareType()
{
    rare = true;
    scan.rare = true;
    scan.dataType = rareAttribute();
    scan.use = "Upgrade Suit";
    scan.value = isSpecial ? specialValue : drawValue(true);
}

// The first suit upgrade and the last are offered until they are owned.
std::string scannableObject::rareAttribute() const
{
    if (saveManager::GetInt("heatResistance") < 1)
        return "Heat Resistance";
    if (checkForHover())
        return "Physics Distortion";
    if (species == "Tech" || species == "Fossil")
        return drawAttribute(0, 3);
    if (isSpecial)
        return specialAttribute;
    if (species == "Animal" || species == "Insect")
        return drawAttribute(0, 2);
    if (species == "Flora" || species == "Mineral")
        return drawAttribute(2, 3);
    return scan.dataType;
}

bool scannableObject::checkForHover()
{
    constexpr std::array otherUpgrades{
        "longDistanceTargeting", "lifeformDetection", "augmentedClarity",      "coldResistance",
        "extremeColdResistance", "heatResistance",    "extremeHeatResistance", "toxinResistance",
        "damageReduction",       "runSpeed",          "playerStealth"};
    return std::ranges::all_of(otherUpgrades, [](const char* key) { return saveManager::GetInt(key) != 0; }) &&
           saveManager::GetInt("playerHover") < 1;
}
