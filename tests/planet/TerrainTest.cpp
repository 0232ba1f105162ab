#include "engine/render/MeshRenderer.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/effects/WholeSceneMaterialSwapper.h"
#include "planet/terrain/terrainGenerator.h"
#include "planet/terrain/terrainManager.h"
#include "support/SignedInTest.h"

class TerrainTest : public SignedInTest {
protected:
    // A square piece, 10 across, with its entrance at the origin.
    static std::string piece(std::string_view name, std::string_view exit, std::string_view probe = ", wallCheck: ")
    {
        return fmt::format(
            "{{name: {}, components: {{terrainManager: {{localIntersect: intersectionCheck}}}}, children: ["
            "{{use: planet/terrain/node, each: [{{turn: 180}}, {}]}}, {{name: intersectionCheck, components: "
            "{{BoxCollider: {{center: [0, 0, 5], size: 9, trigger: true}}{}}}}}]}}",
            name, exit, probe);
    }

    // From a start piece whose two nodes face away from each other.
    terrainGenerator& grow(std::string_view exit, std::string_view settings)
    {
        load(fmt::format("objects: [{{name: terrainGenerator, components: {{terrainGenerator: "
                         "{{startPoints: {}, intersections: {}, walls: {{name: wall}}, {}}}}}}}]",
                         piece("start", straightOn, ""), piece("step", exit), settings));
        run(3);
        return *Scenes::find<terrainGenerator>();
    }

    static int count(std::string_view name)
    {
        return std::ranges::count_if(Scenes::roots(), [&](const auto& root) { return root->name().starts_with(name); });
    }

    static constexpr std::string_view straightOn = "{at: [0, 0, 10]}";
};

TEST_F(TerrainTest, GrowthStopsPastTheSpawnLimit)
{
    const terrainGenerator& generator = grow(straightOn, "spawnLimit: 4");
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
    EXPECT_EQ(generator.spawnCount, 6);
    EXPECT_EQ(count("step"), 6);
    EXPECT_EQ(count("wall"), 2);
}

TEST_F(TerrainTest, WhenEveryTypeIsSpentTheOpenNodesAreWalled)
{
    EXPECT_EQ(grow(straightOn, "intersectionLimit: {limit: 2}").spawnCount, 3);
    EXPECT_EQ(count("wall"), 2);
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
    EXPECT_EQ(at("piece").childCount(), 7);
    EXPECT_FALSE(at("piece").find("ice(Clone)"));
    EXPECT_TRUE(at("piece").find("pine(Clone)"));
}

TEST_F(TerrainTest, SurfaceIntensityBlendsAlongTheShapes)
{
    atmosphereManager::surfaceIntensity = 0.75f;
    load("objects: [{name: rock, components: {MeshRenderer: , terrainMorpher: {m_Meshes: [{box: 1}, {box: 2}, {box: "
         "6}]}}}]");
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
    swapper.SwapToFlashMaterial();
    EXPECT_EQ(material(), "basic/glow");
    at("doomed").destroy();
    step();
    swapper.setEnabled(false);
    EXPECT_EQ(material(), "planet/rock");
}
