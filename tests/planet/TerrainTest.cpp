/*
 * Grows small terrains from pieces written as scene text, and checks set-up that hangs on the
 * random stream, the temperature or the surface intensity. The growth tests go through one helper
 * that loads a generator, lets it run and hands it back, and they then count root objects by the
 * start of their names. The seed test instead replays the expected draws by hand and compares the
 * built scene with them. Climate values and the saved seed are shared state outside the scene, so
 * they are set before the scene loads.
 */
#include "economy/scanning/scannableObject.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/effects/WholeSceneMaterialSwapper.h"
#include "planet/names/scanNames.h"
#include "planet/names/treeScanCreator.h"
#include "planet/props/meshManager.h"
#include "planet/props/scenePropsManager.h"
#include "planet/terrain/terrainGenerator.h"
#include "planet/terrain/terrainManager.h"
#include "planet/weather/weatherManager.h"
#include "support/SignedInTest.h"

class TerrainTest : public SignedInTest {
protected:
    // A square piece, 10 across, with its entrance at the origin.
    static std::string piece(std::string_view name, std::string_view exit, std::string_view probe = ", wallCheck: ")
    {
        // The first node, turned 180 at the origin, is the entrance, and the second is the exit
        // that the caller gives. The trigger box spans 0.5 to 9.5 along the piece, half a unit
        // short of each end, so pieces joined end to end do not overlap. Doubled braces are how
        // fmt writes a single one.
        return fmt::format(
            "{{name: {}, components: {{terrainManager: {{localIntersect: intersectionCheck}}}}, children: ["
            "{{use: planet/terrain/node, each: [{{turn: 180}}, {}]}}, {{name: intersectionCheck, components: "
            "{{BoxCollider: {{center: [0, 0, 5], size: 9, trigger: true}}{}}}}}]}}",
            name, exit, probe);
    }

    // From a start piece whose two nodes face away from each other.
    terrainGenerator& grow(std::string_view exit, std::string_view settings)
    {
        // The start piece passes an empty probe and so has no wallCheck. Both its nodes are open,
        // which is why the tests below reckon with two branches and two walls.
        load(fmt::format("objects: [{{name: terrainGenerator, components: {{terrainGenerator: "
                         "{{startPoints: {}, intersections: {}, walls: {{name: wall}}, {}}}}}}}]",
                         piece("start", straightOn, ""), piece("step", exit), settings));
        run(3);
        return *Scenes::find<terrainGenerator>();
    }

    static int count(std::string_view name)
    {
        // Copies carry a (Clone) suffix, so only the start of the name is compared. Children are
        // not counted, as only roots are looked at.
        return std::ranges::count_if(Scenes::roots(), [&](const auto& root) { return root->name().starts_with(name); });
    }

    static constexpr std::string_view straightOn = "{at: [0, 0, 10]}";
};

TEST_F(TerrainTest, GrowthStopsPastTheSpawnLimit)
{
    const terrainGenerator& generator = grow(straightOn, "spawnLimit: 4");
    // Two ends grow, and each logs the limit and gets its own wall, so the total may end one or
    // two past 4.
    EXPECT_THAT(generator.spawnCount, testing::AnyOf(5, 6));
    EXPECT_EQ(count("step"), generator.spawnCount);
    EXPECT_EQ(count("wall"), 2);
    EXPECT_EQ(logged("SPAWN LIMIT REACHED: 4"), 2);
    EXPECT_TRUE(generator.didFade);
}

TEST_F(TerrainTest, APieceThatMeetsAThirdGivesWayToAWall)
{
    // Always turning right, each branch would come back onto the start with its fourth piece.
    const terrainGenerator& generator = grow("{at: [5, 0, 5], turn: 90}", "spawnLimit: 99");
    // The forward branch fills the squares centred at (0, 15), (10, 15) and (10, 5) in x and z,
    // and its next exit faces the start's own square at (0, 5). The other branch mirrors it, so
    // three steps fit on each side and a wall stands in for each fourth.
    EXPECT_EQ(generator.spawnCount, 6);
    EXPECT_EQ(count("step"), 6);
    EXPECT_EQ(count("wall"), 2);
}

TEST_F(TerrainTest, WhenEveryTypeIsSpentTheOpenNodesAreWalled)
{
    // There is a single type of piece, so once it is spent nothing is left to choose, and both
    // open ends get a wall.
    EXPECT_EQ(grow(straightOn, "intersectionLimit: {limit: 2}").spawnCount, 3);
    EXPECT_EQ(count("wall"), 2);
}

// A planet is the same on every visit only while its set-up draws in this order after the re-seed: the biome, each
// pool slot with the draws of its member, the flora records, the start piece, the drop point, the first type of
// piece, then the weather. Nothing else may draw in between.
TEST_F(TerrainTest, APlanetDrawsInTheOrderThatItsSeedFixes)
{
    // With biomeIds 0 a rock suits either biome, so the pool picks among all three whichever biome
    // is drawn. Three meshes make the choice of mesh a real draw too.
    const auto rock = [](std::string_view name) {
        return fmt::format(
            "{{propObject: {{name: {}, components: {{MeshRenderer: , scannableObject: {{species: Mineral}}, "
            "meshManager: {{parts: {{meshFilter: ., mesh: [{{box: 1}}, {{box: 2}}, {{box: 3}}]}}}}}}}}, "
            "biomeIds: 0}}",
            name);
    };
    const auto startPiece = [](std::string_view name) {
        return fmt::format("{{name: {}, components: {{terrainManager: {{dropPoints: [near, far]}}}}, "
                           "children: [{{name: near}}, {{name: far, at: [9, 0, 0]}}]}}",
                           name);
    };
    const std::string scene =
        fmt::format(R"(
objects:
  - name: props
    components:
      scenePropsManager:
        biomes: [{{biomeId: 1, tempMin: 0, tempMax: 100}}, {{biomeId: 2, tempMin: 50, tempMax: 51}}]
        genProps: {{type: rock, uniqueLimit: 2, propObjects: [{}, {}, {}]}}
  - name: sky
    components:
      ParticleSystem: {{playOnEnable: false}}
      weatherManager: {{weather: [{{name: Wind, particle: ., maxTemp: 99}}, {{name: Rain, particle: ., maxTemp: 99}}]}}
  - name: terrainGenerator
    components:
      terrainGenerator: {{startPoints: [{}, {}], intersections: [{{name: x}}, {{name: y}}, {{name: z}}], walls: {{name: wall}}}}
)",
                    rock("rockA"), rock("rockB"), rock("rockC"), startPiece("east"), startPiece("west"));

    // Among these, some pools draw the same template twice and leave a slot empty.
    for (const int seed : {4242, 1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        // The seed is saved negated while the replay below uses it as it is, so both signs must
        // give the same planet.
        saveManager::SetInt("currentPlanetSeed", -seed);
        // 50 lies within both biome ranges, 0 to 100 and 50 to 51, and under both weathers'
        // maxTemp, so each of those picks has two candidates.
        atmosphereManager::planetTemperature = 50;

        // The replay starts here and must keep the order of the set-up itself. Integer ranges
        // leave out their upper bound, so range(0, 2) + 1 gives biome 1 or 2.
        Random::seed(seed);
        const int biome = Random::range(0, 2) + 1;
        struct Member {
            std::string name;
            int mesh = 0;
            std::string scan;
            int value = 0;
        };
        std::vector<Member> pool;
        for (int slot = 0; slot < 2; ++slot) {
            const std::string name = std::array{"rockA", "rockB", "rockC"}.at(Random::range(0, 3));
            // A repeated template has used up the slot's draw but makes no member, so no mesh,
            // name or value is drawn for it. Drawing rockA twice leaves a pool of one.
            if (std::ranges::find(pool, name, &Member::name) != pool.end())
                continue;
            Member& member = pool.emplace_back(Member{.name = name, .mesh = Random::range(0, 3)});
            member.scan = scanNames::name("Mineral");
            // The result is dropped: the call is here for the draws it takes between the name and
            // the value.
            scanNames::dataType("Mineral", SceneObject::create("probe"));
            member.value = Random::range(10, 30);
        }
        auto& flora = make<treeScanCreator>();
        flora.createTreeScans();
        // Copied by value, so the comparison does not depend on this component outliving the load
        // below.
        const std::vector<catalogPage::scanInfo> floraScans = flora.treeScans;
        const std::string start = std::array{"east", "west"}.at(Random::range(0, 2));
        const std::string drop = std::array{"near", "far"}.at(Random::range(0, 2));
        Random::range(0, 3); // the first type of piece
        const int weather = Random::range(0, 2);
        // Only the first weather in the list takes this further draw. Making it for the other one
        // would shift all that follows.
        if (weather == 0)
            Random::range(50.f, 100.f);
        const bool wet = Random::range(0.f, 100.f) < 60;
        // The number after the last expected draw works as a marker: one draw too many or too few
        // in the set-up moves the stream and fails the final check.
        const std::uint32_t next = Random::global().next();

        // The replay has moved the global stream on, so the results can match only if the set-up
        // seeds it again from the saved value.
        load(scene);
        step(3);

        EXPECT_EQ(scenePropsManager::currentBiome, biome);
        const auto& members = scenePropsManager::props()->genProps.at(0).currents;
        ASSERT_EQ(std::ranges::count_if(members, [](const auto& member) { return bool(member); }), countOf(pool));
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // Filled entries come first in the pool and empty ones after, so the indexes line up
            // even when a repeat was skipped.
            const SceneObject& member = *members.at(i);
            EXPECT_EQ(member.name(), pool[i].name);
            EXPECT_EQ(member.get<meshManager>()->parts.at(0).chosenIndex, pool[i].mesh);
            EXPECT_EQ(member.get<scannableObject>()->scan.name, pool[i].scan);
            EXPECT_EQ(member.get<scannableObject>()->scan.value, pool[i].value);
        }
        const auto& builtFlora = at("terrainGenerator").get<treeScanCreator>()->treeScans;
        ASSERT_EQ(builtFlora.size(), floraScans.size());
        for (std::size_t i = 0; i < floraScans.size(); ++i)
            EXPECT_EQ(std::tie(builtFlora[i].name, builtFlora[i].dataType, builtFlora[i].value),
                      std::tie(floraScans[i].name, floraScans[i].dataType, floraScans[i].value));
        EXPECT_TRUE(Scenes::find(start + "(Clone)"));
        EXPECT_EQ(Scenes::find<terrainGenerator>()->dropPoint->name(), drop);
        EXPECT_EQ(weatherManager::weatherSys()->curWeather, weather);
        EXPECT_EQ(weatherManager::weatherSys()->canUseWeather, wet);
        EXPECT_EQ(Random::global().next(), next);
    }
}

TEST_F(TerrainTest, DecorationsSuitTheTemperatureWhereTheyCan)
{
    atmosphereManager::planetTemperature = 100;
    load(R"(
objects:
  - name: piece
    components:
      terrainManager:
        rocksOrOther: [{prop: {name: ice}, minTemp: -50, maxTemp: 100}, {prop: {name: moss}, minTemp: 0, maxTemp: 200}]
        trees: {prop: {name: pine}, maxTemp: 1}
    children:
      - {use: planet/terrain/rockMarker, each: [0, 1, 2, 3, 4, 5]}
      - {use: planet/terrain/treeMarker}
)");
    step();
    // Each of the seven markers accounts for one child. At exactly 100 the ice is already out, as
    // its maxTemp is not included, which leaves moss for the rocks. The pine does not suit 100
    // either, but it is the only tree, so it is used all the same.
    EXPECT_EQ(at("piece").childCount(), 7);
    EXPECT_FALSE(at("piece").find("ice(Clone)"));
    EXPECT_TRUE(at("piece").find("pine(Clone)"));
}

TEST_F(TerrainTest, SurfaceIntensityBlendsAlongTheShapes)
{
    atmosphereManager::surfaceIntensity = 0.75f;
    load("objects: [{name: rock, components: {MeshRenderer: , terrainMorpher: {m_Meshes: [{box: 1}, {box: 2}, {box: "
         "6}]}}}]");
    // Three shapes make two spans, so 0.75 falls at 1.5: halfway from the box of 2 to the box of
    // 6, which is 4.
    EXPECT_FLOAT_EQ(at("rock").get<MeshRenderer>()->mesh()->bounds().size().y, 4);
}

TEST_F(TerrainTest, ASecondMaterialSwapKeepsTheOriginals)
{
    load(R"(
objects:
  - {name: rock, model: planet/boulder, components: {WholeSceneMaterialSwapper: {m_FlashMaterial: basic/glow}}}
  - {name: doomed, model: planet/boulder}
)");
    auto& swapper = *at("rock").get<WholeSceneMaterialSwapper>();
    const auto material = [] { return at("rock").get<MeshRenderer>()->sharedMaterial()->name; };
    swapper.SwapToFlashMaterial();
    // The second swap finds the flash material already on the rock and must not record it as the
    // one to restore.
    swapper.SwapToFlashMaterial();
    EXPECT_EQ(material(), "basic/glow");
    // Destroyed between the swap and the restore, so that disabling the swapper has to cope with
    // an object that has gone.
    at("doomed").destroy();
    step();
    swapper.setEnabled(false);
    EXPECT_EQ(material(), "planet/rock");
}
