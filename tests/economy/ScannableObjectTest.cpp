/*
 * Checks how a scanned object turns into a catalog record. setupScanInfo draws rarity, value and
 * attribute, startScan begins the visible scan, and finishScan stores the record and returns a
 * message, empty on success. The saved upgrades, the scan counters and the planet's temperature
 * steer these draws, so tests set them before the setup. The last tests follow the random stream
 * itself, because names on hand-built scenes must not depend on it or disturb it.
 */
#include "economy/scanning/scannableObject.h"
#include "EconomyTest.h"
#include "economy/catalog/scanModelSetup.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/records/RecordSerializer.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/props/IScanVisualSerializer.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct variantChooser : Component, IScanVisualSerializer {
    int variant = 0;

    void serializeVisualState(RecordSerializer& stream) override { stream.SerializeIntAsSingleByte(variant); }
    void deserializeVisualState(RecordSerializer& stream) override { variant = stream.DeserializeByte(); }
};

// The scene is loaded in the constructor, so each test starts with a catalog. A test that needs
// other objects calls loadWith again.
struct ScannableObjectTest : EconomyTest {
    ScannableObjectTest() { loadWith(); }

    static scannableObject& specimen(const std::string& species = "Flora")
    {
        scannableObject& made = make<scannableObject>();
        made.species = species;
        return made;
    }

    // Collects the attributes that a rare object of this species can be given under the present
    // save and temperature. Passing false to setupScanInfo skips the roll for rarity, so the flag
    // set here decides. With four equally likely attributes, the chance that 60 draws miss a given
    // one is 0.75 to the 60th power, far below one in a million.
    static std::set<std::string> rareAttributes(const std::string& species)
    {
        scannableObject& rare = specimen(species);
        rare.rare = true;
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            rare.setupScanInfo(false);
            seen.insert(rare.scan.dataType);
        }
        return seen;
    }
};

TEST_F(ScannableObjectTest, ValuesAndOddsFollowRarity)
{
    scannableObject& plant = specimen();
    // Without the doll about 30000 / 20 = 1500 scans are rare, with it about 30000 / 17 = 1765.
    // The tolerance of 120 keeps the two ranges apart, 1380 to 1620 and 1645 to 1885, so a doll
    // without effect fails.
    for (const auto& [doll, oneIn] : {std::pair{0, 20.0}, {1, 17.0}}) {
        saveManager::SetInt("trinketDoll", doll);
        std::set<int> values[2];
        int rares = 0;
        constexpr int rolls = 30000;
        for (int i = 0; i < rolls; ++i) {
            // The flag is cleared before each roll, so that a rare result cannot carry over into
            // the next one and spoil the count.
            plant.rare = false;
            plant.setupScanInfo(true);
            // The rarity serves as the index: values[0] gathers the common values and values[1]
            // the rare ones. The sets are sorted, so their first and last elements are the ends of
            // each range.
            values[plant.scan.rare].insert(plant.scan.value);
            rares += plant.scan.rare;
        }
        EXPECT_NEAR(rares, rolls / oneIn, 120);
        EXPECT_THAT((std::array{*values[0].begin(), *values[0].rbegin(), *values[1].begin(), *values[1].rbegin()}),
                    ElementsAre(10, 29, 200, 299));
    }
}

TEST_F(ScannableObjectTest, RareScansOfferWhatTheSuitStillLacks)
{
    // Until the first heat upgrade is owned, a rare scan offers nothing else.
    EXPECT_THAT(rareAttributes("Animal"), ElementsAre("Heat Resistance"));

    saveManager::SetInt("heatResistance", 1);
    // The temperature picks between the two resistances: 40 still offers cold, 40.5 already offers
    // heat. Which further attributes join in depends on the species, and an insect is offered no
    // resistance even at 90.
    const struct {
        std::string species;
        float temperature;
        std::vector<std::string> offered;
    } cases[]{
        {"Insect", 90, {"Survival Instinct", "Enhanced Retina", "Tempered Nanocells"}},
        {"Flora", 40, {"Tempered Nanocells", "Cold Resistance"}},
        {"Mineral", 40.5f, {"Tempered Nanocells", "Heat Resistance"}},
        {"Tech", 0, {"Survival Instinct", "Enhanced Retina", "Tempered Nanocells", "Cold Resistance"}},
    };
    for (const auto& [species, temperature, offered] : cases) {
        atmosphereManager::planetTemperature = temperature;
        EXPECT_THAT(rareAttributes(species), UnorderedElementsAreArray(offered)) << species;
    }

    // Once these upgrades are owned too, nothing of the usual choice is lacking, and one last
    // attribute takes its place. The planet is still at 0 from the case before.
    for (const char* key :
         {"longDistanceTargeting", "lifeformDetection", "augmentedClarity", "coldResistance", "extremeColdResistance",
          "extremeHeatResistance", "toxinResistance", "damageReduction", "runSpeed", "playerStealth"})
        saveManager::SetInt(key, 1);
    EXPECT_THAT(rareAttributes("Tech"), ElementsAre("Physics Distortion"));
}

// A special object is always rare at its own value, with its own attribute once the first suit upgrade is owned;
// tech and fossils draw theirs all the same.
TEST_F(ScannableObjectTest, ASpecialObjectIsRareAtItsOwnValue)
{
    // The cold planet makes Cold Resistance part of the ordinary draw, which the fossil case
    // expects.
    atmosphereManager::planetTemperature = 0;
    const struct {
        int heatResistance;
        std::string species;
        std::vector<std::string> offered;
    } cases[]{
        {0, "Animal", {"Heat Resistance"}},
        {1, "Animal", {"Survival Instinct"}},
        {1, "Fossil", {"Survival Instinct", "Enhanced Retina", "Tempered Nanocells", "Cold Resistance"}},
    };
    for (const auto& [heatResistance, species, offered] : cases) {
        saveManager::SetInt("heatResistance", heatResistance);
        scannableObject& relic = specimen(species);
        relic.isSpecial = true;
        relic.specialAttribute = "Survival Instinct";
        relic.specialValue = 77;
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            // True asks for the ordinary roll, which would mostly give a common scan. The special
            // object must come out rare at 77 each time in spite of it.
            relic.setupScanInfo(true);
            EXPECT_TRUE(relic.scan.rare);
            EXPECT_EQ(std::pair(relic.scan.use, relic.scan.value), std::pair(std::string("Upgrade Suit"), 77));
            seen.insert(relic.scan.dataType);
        }
        EXPECT_THAT(seen, UnorderedElementsAreArray(offered)) << species << " " << heatResistance;
    }
}

TEST_F(ScannableObjectTest, OnlyTheTenthScanIsMadeRareAndOnlyForTheUnlucky)
{
    // The counter holds the scans finished before this one, so 9 makes this the tenth. A rare scan
    // already found, or a counter past 9, leaves it common.
    for (const auto& [counter, found, rare] : {std::tuple{8, 0, false}, {9, 0, true}, {9, 1, false}, {10, 0, false}}) {
        saveManager::SetInt("scanCounter", counter);
        saveManager::SetInt("foundRareScan", found);
        scannableObject& plant = specimen();
        // With the roll for rarity left out, only the rule for the tenth scan can make this one
        // rare.
        plant.setupScanInfo(false);
        plant.finishScan();
        // New scans enter the catalog at the front, so the record just finished is read there.
        EXPECT_EQ(catalogPage::savedScans.front().rare, rare) << counter;
    }
}

TEST_F(ScannableObjectTest, AnObjectGivesOneScanAtMost)
{
    scannableObject& gem = specimen();
    gem.isSpecial = true;
    gem.specialValue = 500;
    gem.setupScanInfo(true);
    EXPECT_EQ(gem.finishScan(), "");
    // The object remembers that it gave its scan, so a second finish is refused and the catalog
    // keeps a single record.
    EXPECT_EQ(gem.finishScan(), "ALREADY OWN SCAN.");

    scannableObject& litter = specimen();
    litter.hasUsefulData = false;
    litter.setupScanInfo(true);
    EXPECT_EQ(litter.finishScan(), "NO USEFUL DATA FOUND.");

    ASSERT_EQ(catalogPage::savedScans.size(), 1u);
    EXPECT_EQ(catalogPage::savedScans[0].value, 500);
    // The counter goes up with each finish, including the refused one and the one without data:
    // three calls, three counts, but one record.
    EXPECT_EQ(saveManager::GetInt("scanCounter"), 3);
}

TEST_F(ScannableObjectTest, AScanBegunAtOnceHasARecordAndGivesTheMaterialsBack)
{
    SceneObject& pod = instantiate(*Template::named("specimens/lanternPod"));
    // This is a copy of the material list, taken before the scan swaps in its own, so it can be
    // compared after both steps.
    const auto own = pod.get<MeshRenderer>()->sharedMaterials();
    // No frame has passed since the pod was made. startScan therefore cannot rely on a setup done
    // in an earlier frame and must see to the record itself.
    pod.get<scannableObject>()->startScan();
    EXPECT_NE(pod.get<MeshRenderer>()->sharedMaterials(), own);
    pod.get<scannableObject>()->finishScan();
    EXPECT_EQ(pod.get<MeshRenderer>()->sharedMaterials(), own);
    EXPECT_NE(catalogPage::savedScans.at(0).name, "");
    EXPECT_EQ(catalogPage::savedScans.at(0).templatePath, "lanternPod/");
    EXPECT_EQ(pod.get<scannableObject>()->cameraSetup, pod.get<scanModelSetup>());
}

TEST_F(ScannableObjectTest, AnObjectPlacedByHandOnAStoryPlanetIsNamedByItsPlace)
{
    // The game's generator stands elsewhere at each start of the scene. What it gives next is what it would have given
    // after an object set up from it alone, so that the scene's later draws keep their order.
    const auto placed = [&](std::int64_t seed) {
        loadWith(
            "  - {name: terrainGenerator, components: {terrainGenerator: {staticPlanet: true, useOnStart: false}}}\n"
            "  - {name: ridge, children: [{name: shellback}, {name: shellback}]}\n");
        Random::seed(seed);
        std::vector<scanInfo> records;
        for (int i : {0, 1}) {
            scannableObject& creature = at("ridge").child(i).add<scannableObject>();
            // The whole state of the generator is copied, so that the same stretch of numbers can
            // be drawn twice.
            const RandomStream before = Random::global();
            // This object stands for one set up from the generator alone. The number drawn after
            // it shows how far such a setup moves the stream.
            specimen("Animal").setupScanInfo(true);
            const std::uint32_t unplaced = Random::global().next();
            Random::global() = before;
            creature.startScan();
            // The placed creature takes its name from its place, yet must leave the generator just
            // where the unplaced one did.
            EXPECT_EQ(Random::global().next(), unplaced);
            records.push_back(creature.getScan());
        }
        return records;
    };
    const std::vector<scanInfo> first = placed(1);
    const std::vector<scanInfo> again = placed(2);
    for (std::size_t i : {0u, 1u})
        EXPECT_EQ(first[i].name, again[i].name) << i;
    // The two creatures share both name and parent, so only their order among the children can
    // tell them apart.
    EXPECT_NE(first[0].name, first[1].name);
}

TEST_F(ScannableObjectTest, ObjectsOfOneNameAtTheTopOfAHandBuiltSceneAreNamedApartAndAlike)
{
    // On a grown planet the names come from the game's generator alone, and differ from start to start. A story planet
    // and a scene with no planet at all, such as a station or a derelict, are built by hand.
    const struct {
        const char* ground;
        bool alike;
    } scenes[]{
        {"  - {name: terrainGenerator, components: {terrainGenerator: {staticPlanet: true, useOnStart: false}}}\n",
         true},
        {"  - {name: terrainGenerator, components: {terrainGenerator: {staticPlanet: false, useOnStart: false}}}\n",
         false},
        {"", true},
    };
    for (const auto& [ground, alike] : scenes) {
        const auto placed = [&](std::int64_t seed) {
            loadWith(std::string(ground) + "  - {name: shellback}\n  - {name: shellback}\n");
            Random::seed(seed);
            std::vector<std::string> names;
            // The scene has other objects at the top, such as the save system and the inventory,
            // so the creatures are picked out by name.
            for (const Ref<SceneObject>& root : Scenes::roots())
                if (root->name() == "shellback") {
                    scannableObject& creature = root->add<scannableObject>();
                    creature.startScan();
                    names.push_back(creature.getScan().name);
                }
            return names;
        };
        const std::vector<std::string> first = placed(1);
        // The names are read by index below, so the test must stop here if fewer than two
        // creatures were found.
        ASSERT_EQ(first.size(), 2u);
        EXPECT_NE(first[0], first[1]) << ground;
        // The second load starts from another seed. Equal lists mean that the names ignore the
        // generator, different ones that they come from it, and each ground expects one of the
        // two.
        EXPECT_EQ(placed(2) == first, alike) << ground;
    }
}

TEST_F(ScannableObjectTest, VariantsTravelInTheRecord)
{
    scannableObject& plant = specimen();
    variantChooser& chooser = plant.object().add<variantChooser>();
    // Only components listed here are written into the record, so being on the same object is not
    // enough.
    plant.visualSerializerComponents = {Ref<Component>(chooser)};
    chooser.variant = 4;
    plant.finishScan();
    // The first byte is the layout's version and the last is the chooser's variant.
    EXPECT_EQ(plant.scan.visualData, (Bytes{1, 1, 4}));

    plant.deserializeVisualState(Bytes{1, 1, 2});
    // Data of version 2 is refused before it reaches the chooser, so the variant stays at 2
    // instead of becoming 3, and the refusal is logged once.
    plant.deserializeVisualState(Bytes{2, 1, 3});
    EXPECT_EQ(chooser.variant, 2);
    EXPECT_EQ(logged("Invalid save version [ 2 ] detected!"), 1);

    // With the scanned object itself in the list as well, the record ends up with no visual data
    // at all, not even the chooser's part. Finishing again also clears what the first finish had
    // stored.
    plant.visualSerializerComponents.emplace_back(plant);
    plant.finishScan();
    EXPECT_FALSE(plant.scan.visualData);
}

} // namespace
