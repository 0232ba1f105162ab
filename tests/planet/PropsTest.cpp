#include "economy/scanning/scannableObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/props/customSpawn.h"
#include "planet/props/meshManager.h"
#include "planet/props/scenePropsManager.h"
#include "planet/props/treeManager.h"
#include "support/SignedInTest.h"

class PropsTest : public SignedInTest {
protected:
    static scenePropsManager& props() { return *scenePropsManager::props(); }

    static std::vector<Ref<SceneObject>> copiesOf(const std::string& name)
    {
        auto copies = Scenes::roots();
        std::erase_if(copies, [&](const auto& root) { return root->name() != name + "(Clone)" || !root->isActive(); });
        return copies;
    }

    void loadPools(std::string_view types)
    {
        load(fmt::format("objects: [{{name: spot}}, {{name: props, components: {{scenePropsManager: "
                         "{{biomes: {{biomeId: 1, tempMin: 0, tempMax: 10}}, genProps: [{}]}}}}}}]",
                         types));
        atmosphereManager::planetTemperature = 0;
        props().createNewProps();
    }
};

TEST_F(PropsTest, EveryTemperatureHasASceneAndEveryPool)
{
    load("objects: [{use: planet/props}]");
    std::set<std::string> scenes;
    for (float temperature = -400; temperature <= 1600; temperature += 25) {
        atmosphereManager::planetTemperature = temperature;
        props().setGenScene(temperature);
        scenes.insert(scenePropsManager::genSceneName);
        props().createNewProps();
        step();
    }
    EXPECT_THAT(scenes, testing::ElementsAre("gen", "genHill", "genLava", "genQuarry"));
    EXPECT_EQ(logged("No biomes were picked"), 0);
    EXPECT_EQ(logged("Couldn't find a prop"), 0);

    for (const auto& biome : props().biomes)
        EXPECT_EQ(biome.genScenes.size(), 1u) << "the pick of a scene is not seeded";
    EXPECT_EQ(props().FindPropByName("obelisk (2)").name(), "obelisk");
}

TEST_F(PropsTest, PoolsHoldEachSuitableTemplateOnce)
{
    loadPools(
        "{type: rock, propObjects: [{propObject: {name: near}, biomeIds: 1}, {propObject: {name: far}, biomeIds: 2}]},"
        "{type: fish, propObjects: {propObject: {name: cod}, biomeIds: 2}}");
    const auto& rocks = props().genProps[0].currents;
    ASSERT_EQ(rocks.size(), 3u);
    EXPECT_EQ(rocks[0]->name(), "near");
    EXPECT_FALSE(rocks[0]->isActive() || rocks[1] || rocks[2]);
    EXPECT_EQ(logged("Couldn't find a prop for a matching biome in fish"), 1);

    atmosphereManager::planetTemperature = 10;
    props().createNewProps();
    EXPECT_EQ(scenePropsManager::currentBiome, 0);
}

TEST_F(PropsTest, CopiesShareTheirMembersLookAndRecordUpToTheLimit)
{
    loadPools("{type: plant, uniqueLimit: 1, spawnLimit: 8, propObjects: {propObject: props/pitcher, biomeIds: 0}}");
    for (int i = 0; i < 10; ++i)
        props().spawnNewProp("plant", at("spot"), nullptr);
    run(2);

    const SceneObject& member = *props().genProps[0].currents[0];
    ASSERT_EQ(copiesOf("pitcher").size(), 8u);
    for (const auto& copy : copiesOf("pitcher")) {
        EXPECT_EQ(copy->get<MeshRenderer>()->mesh(), member.get<MeshRenderer>()->mesh());
        EXPECT_EQ(copy->get<scannableObject>()->scan.name, member.get<scannableObject>()->scan.name);
    }
}

TEST_F(PropsTest, LinkedPartsAgreeAndTheBlobRestoresEachPart)
{
    load(R"(objects:
  - name: beast
    children: [{name: limb, components: {MeshRenderer: }}]
    components:
      MeshRenderer:
      meshManager:
        parts:
          - {id: 5, meshFilter: ., mesh: &three [{box: 1}, {box: 2}, {box: 3}]}
          - {id: 5, meshFilter: limb, mesh: *three, forceScale: [0, 4]})");
    meshManager& beast = *at("beast").get<meshManager>();
    for (int round = 0; round < 10; ++round) {
        beast.parts[0].used = beast.parts[1].used = false;
        beast.setupClone();
        EXPECT_EQ(beast.parts[0].chosenIndex, beast.parts[1].chosenIndex);
    }

    const Bytes blob{1, 2, 2, 1};
    RecordSerializer in(blob), out;
    beast.deserializeVisualState(in);
    beast.serializeVisualState(out);
    EXPECT_EQ(out.ByteArray(), blob);
    EXPECT_EQ(at("beast/limb").localScale(), Vec3::one * 4);

    RecordSerializer damaged(Bytes{1, 1, 9});
    beast.deserializeVisualState(damaged);
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_EQ(beast.parts[0].chosenIndex, 2);
}

TEST_F(PropsTest, ARefreshingTreeSinksOnceAndARestoredOneKeepsItsFoliage)
{
    load("objects: [{name: tree, children: [{name: a}, {name: b}], components: "
         "{treeManager: {foliage: [a, b], refreshOnEnable: true, forceDisable: true}}}]");
    SceneObject& tree = at("tree");
    for (int round = 0; round < 10; ++round) {
        if (RecordSerializer blob(Bytes{1, 1}); round == 3)
            tree.get<treeManager>()->deserializeVisualState(blob);
        tree.setActive(false);
        tree.setActive(true);
        EXPECT_NE(at("tree/a").isActive(), at("tree/b").isActive());
        EXPECT_TRUE(round < 3 || at("tree/b").isActive());
    }
    EXPECT_EQ(tree.position().y, -0.5f);
}

TEST_F(PropsTest, CustomSpawnersHeedGroupsAndSaveKeys)
{
    saveManager::SetInt("key", 1);
    load(R"(objects:
  - {components: {customSpawn: {forceId: 1, spawnChance: 0, spawns: {Object: {name: pair}}}}, name: twin, each: [0, 1]}
  - {components: {customSpawn: {forceId: 2, spawnChance: 100, spawns: {Object: {name: loner}}}}, name: alone}
  - name: open
    components: {customSpawn: {spawnChance: 100, spawns: {Object: {name: given}, requiredPref: key, requiredPrefState: 1}}}
  - name: shut
    components: {customSpawn: {spawnChance: 100, spawns: {Object: {name: refused}, requiredPref: key}}})");
    run(1);
    EXPECT_FALSE(at("open").get<customSpawn>()->spawnItem());
    for (const auto& [name, count] : {std::pair{"pair", 2u}, {"loner", 0u}, {"given", 1u}, {"refused", 0u}})
        EXPECT_EQ(copiesOf(name).size(), count) << name;
}

TEST_F(PropsTest, StaticPropsGoOnPastANodeThatIsMissing)
{
    load("objects: [{name: a}, {name: b, at: [9, 0, 0]}, {name: props, components: "
         "{staticPropManager: {staticProps: {prop: props/obelisk, spawnNodes: [/a, ~, /b]}}}}]");
    EXPECT_EQ(takeFaults().size(), 1u);
    const auto placed = at("props").getAllBelow<scannableObject>();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->scan.name, placed[1]->scan.name);
}

// A crag stretched by the planet's surface intensity is solid where it is drawn: she cannot climb onto the squat rock
// that it grew from and stand inside the tall one.
TEST_F(PropsTest, AStretchedCragIsSolidWhereItIsDrawn)
{
    load("objects: []");
    for (const float intensity : {0.f, 0.5f, 1.f}) {
        atmosphereManager::surfaceIntensity = intensity;
        SceneObject& crag = instantiate(*Template::named("planet/scenery/crag"), {0, 0, 0});
        step();
        const Bounds drawn = crag.get<MeshRenderer>()->bounds();
        const auto top = Physics::raycast({{0, 50, 0}, Vec3::down}, 100, LayerMask::all);
        ASSERT_TRUE(top) << intensity;
        EXPECT_NEAR(top->point.y, drawn.max.y, 0.3f) << intensity;
        crag.send("SetMorph", 1.f);
        step();
        const auto after = Physics::raycast({{0, 50, 0}, Vec3::down}, 100, LayerMask::all);
        ASSERT_TRUE(after) << "morphed " << intensity;
        EXPECT_NEAR(after->point.y, crag.get<MeshRenderer>()->bounds().max.y, 0.3f) << "morphed " << intensity;
        CharacterController& faller = make<CharacterController>("faller");
        faller.object().setPosition({0, 12, 0});
        for (int i = 0; i < 40; ++i)
            faller.move({0, -0.5f, 0});
        EXPECT_GT(faller.object().position().y, 8) << intensity;
        faller.object().destroy();
        crag.destroy();
        step();
    }
}

// A prop is solid wherever it is drawn: she cannot walk into the small rock beside a boulder or the tyre that leans
// on a stack.
TEST_F(PropsTest, EveryRockAndTyreOfAPropIsSolid)
{
    struct Case {
        const char* model;
        Vec3 over;
    };
    for (const auto& [model, over] :
         {Case{"planet/boulder", {2.1f, 0, 0.8f}}, Case{"levels/midden/tyres", {3, 0, 0.4f}}}) {
        load(fmt::format("objects: [{{name: prop, model: {}}}]", model));
        step();
        const Bounds drawn = at("prop").get<MeshRenderer>()->bounds();
        const auto hit = Physics::raycast({over + Vec3{0, 50, 0}, Vec3::down}, 100, LayerMask::all);
        EXPECT_TRUE(hit && hit->point.y > drawn.min.y + 0.3f) << model;
    }
}

namespace {

// What the last move of a controller beside it met.
class LastContacts : public Component {
public:
    std::vector<ControllerHit> hits;

private:
    void onControllerHit(const ControllerHit& hit) override { hits.push_back(hit); }
};

} // namespace

// Columns of several heights are solid no higher than each is drawn: one hull round them all stood over the low ones,
// in the open air where she could shoot past, or stand on nothing after a jump.
TEST_F(PropsTest, ClusteredColumnsAreSolidNoHigherThanEachColumn)
{
    load("objects: [{name: columns, model: planet/scenery/columns}]");
    step();
    struct Column {
        float x, z, top;
    };
    for (const auto& [x, z, top] : {Column{0, 0, 5}, {2.5f, 0.3f, 2.4f}, {-1, 2.3f, 3.7f}, {1.4f, 2.5f, 1.1f}}) {
        const auto hit = Physics::raycast({{x, 50, z}, Vec3::down}, 100, LayerMask::all);
        ASSERT_TRUE(hit) << x << ", " << z;
        EXPECT_NEAR(hit->point.y, top, 0.1f) << x << ", " << z;
    }
}

// The block fallen at the drum's foot is solid with the drum only low down: one hull with the whole drum stood in the
// open air beside the drum over the block, up to its top, and stopped a shot or a hook that went past.
TEST_F(PropsTest, TheBlockAtTheDrumsFootLeavesTheAirBesideTheDrumOpen)
{
    load("objects: [{name: drum, model: levels/ostrel/drum}]");
    step();
    for (const float height : {2.5f, 4.f, 6.f})
        EXPECT_FALSE(Physics::raycast({{5.2f, height, -10}, Vec3::forward}, 20, LayerMask::all)) << height;
}

// Walked into from any side, a model that is solid by several parts is slid round or climbed, or stops her against a
// face that she meets square on: where two parts met, each solid by its own, they made a notch (at knee height beside
// a boulder, between two drums, between the ribs of a cage) that held her fast, slantwise to both, for as long as
// forward was held. A new model of touching solid parts that a player walks into belongs in this table. Each walk goes
// on far enough to cross the model, however long.
TEST_F(PropsTest, NoModelOfTouchingSolidPartsHoldsAWalkerSlantwise)
{
    struct Case {
        const char* model;
        float scale = 1;
    };
    constexpr float pace = 9.8f;
    const Case table[] = {{"planet/boulder", 0.715f},  {"planet/boulder"},         {"planet/slab"},
                          {"planet/shards"},           {"planet/scenery/columns"}, {"planet/scenery/ice"},
                          {"props/stoneEggs"},         {"props/giantRibs"},        {"furniture/tanks"},
                          {"levels/delve/rubble"},     {"levels/midden/drums"},    {"levels/midden/tyres"},
                          {"levels/midden/stack"},     {"levels/prisma/fallen"},   {"levels/ostrel/drum"},
                          {"levels/zephra/awning"},    {"levels/zephra/boom"},     {"missions/tent"},
                          {"services/stall"},          {"levels/karrow/magazine"}, {"levels/ostrel/house"},
                          {"bosses/zezoze/columns"},   {"bosses/drone/iceWall"},   {"planet/scenery/blocks"},
                          {"planet/scenery/crystals"}, {"world/puzzles/altar"},    {"levels/stillwater/balcony"}};
    for (const auto& [model, scale] : table) {
        load(fmt::format(
            "objects: [{{name: floor, at: [0, -0.5, 0], components: {{BoxCollider: {{size: [200, 1, 200]}}}}}},"
            "{{name: rock, model: {}, turn: 30, scale: {}}}]",
            model, scale));
        step();
        const Bounds drawn = at("rock").get<MeshRenderer>()->bounds();
        const Vec3 middle = drawn.center().flat();
        const float reach = (drawn.size().flat() / 2).length();
        // Two seconds, or from two paces before it to past its far side and half a second more for a long one.
        const int frames = std::max(120, ceilToInt((2 * reach + 4) / pace * 60) + 30);
        for (int heading = 0; heading < 360; heading += 15) {
            const Vec3 way = Quat::angleAxis(static_cast<float>(heading), Vec3::up) * Vec3::forward;
            const Vec3 across = cross(Vec3::up, way);
            const float spacing = std::max(0.125f, reach / 25);
            for (float offset = -reach; offset <= reach; offset += spacing) {
                CharacterController& walker = make<CharacterController>("walker");
                walker.slopeLimit = 50;
                walker.stepHeight = 0.6f;
                auto& contacts = walker.object().add<LastContacts>();
                walker.object().setPosition(middle + across * offset - way * (reach + 2) + Vec3::up * 1.34f);
                walker.move(Vec3::down);
                // Where it was half a second before the end.
                Vec3 before;
                for (int i = 0; i < frames; ++i) {
                    if (i == frames - 30)
                        before = walker.object().position();
                    contacts.hits.clear();
                    walker.move((way * pace + Vec3::down * 4) / 60);
                }
                float square = 0;
                std::vector<Vec3> walls;
                for (const ControllerHit& hit : contacts.hits)
                    if (hit.normal.flat().length() > 0.5f) {
                        walls.push_back(hit.normal.flat().normalized());
                        square = std::max(square, -dot(walls.back(), way));
                    }
                // Two walls at a right angle, as inside a room, make a corner that stops anyone.
                bool corner = false;
                for (const Vec3 a : walls)
                    for (const Vec3 b : walls)
                        corner |= std::abs(dot(a, b)) < 0.05f;
                const bool held = (walker.object().position() - before).length() < 0.2f;
                EXPECT_TRUE(!held || square > 0.99f || corner) << model << " held at scale " << scale << ", heading "
                                                               << heading << ", offset " << offset << ", " << square;
                walker.object().destroy();
                step();
            }
        }
    }
}

// What closes the notches between a model's parts is there for walkers alone: a shot that passes clear of everything
// drawn, between the ribs of a giant, through the V of the ice or between the eggs, the shards, the crystals or the
// fallen stairs' slabs or over the low columns, hits nothing, and a shot's body and a foe's round fly on through.
TEST_F(PropsTest, ShotsPassTheGapsThatOnlyWalkersFind)
{
    constexpr float clearance = 0.3f;
    constexpr float spacing = 0.25f;
    const int drawnLayer = Layer::named("Sky");
    const LayerMask shots = LayerMask::rays & ~LayerMask::only(drawnLayer);
    for (const char* model : {"props/giantRibs", "props/stoneEggs", "planet/scenery/columns", "planet/scenery/ice",
                              "bosses/drone/iceWall", "planet/shards", "planet/boulder", "planet/scenery/crystals",
                              "planet/scenery/blocks", "levels/stillwater/balcony"}) {
        load(fmt::format("objects: [{{name: prop, tag: Wall, model: {}}}, {{name: drawn, layer: Sky}}]", model));
        at("drawn").add<MeshCollider>().setMesh(at("prop").get<MeshRenderer>()->mesh());
        step();
        const Bounds drawn = at("prop").get<MeshRenderer>()->bounds();
        int clear = 0;
        int flown = 0;
        for (const Vec3 way : {Vec3::right, Vec3::forward}) {
            const Vec3 across = cross(Vec3::up, way);
            const float reach = dot(drawn.size(), way) / 2 + 2;
            const float width = std::abs(dot(drawn.size(), across)) / 2;
            for (float height = drawn.min.y + clearance; height < drawn.max.y; height += spacing)
                for (float offset = -width; offset <= width; offset += spacing) {
                    const Vec3 start = drawn.center().withY(height) + across * offset - way * reach;
                    const Ray shot{start, way};
                    if (Physics::sphereCast(shot, clearance, 2 * reach, LayerMask::only(drawnLayer)))
                        continue;
                    ++clear;
                    const auto hit = Physics::raycastFor("gotHit", 1.f, shot, 2 * reach, shots);
                    EXPECT_FALSE(hit) << model << " stopped a shot at height " << height << ", offset " << offset;
                    if (hit || clear % 7 != 0)
                        continue;
                    CharacterController& body = make<CharacterController>("bullet");
                    body.object().setLayer(Layer::named("Projectile"));
                    body.setRadius(0.1f);
                    body.setHeight(0.2f);
                    body.object().setPosition(start);
                    for (int i = 0; i < 40; ++i)
                        body.move(way * (reach / 20));
                    EXPECT_GT(dot(body.object().position() - start, way), 1.9f * reach)
                        << model << " stopped a body at height " << height << ", offset " << offset;
                    body.object().destroy();
                    // A foe's round strikes what is tagged as a wall where it enters it.
                    const Ref<SceneObject> round = instantiate(*Template::named("fauna/shot"), start);
                    round->get<RigidBody>()->setVelocity(way * 30);
                    step(ceilToInt(2 * reach / 30 * 60));
                    EXPECT_TRUE(round) << model << " stopped a foe's round at height " << height << ", offset "
                                       << offset;
                    if (round)
                        round->destroy();
                    ++flown;
                }
        }
        EXPECT_GT(flown, 2) << model << ": too few shots passed clear of it to prove anything";
    }
}

// A grenade flies through a fill that only walkers meet, but an invisible wall on IgnoreRays, the fence round a land or
// the rail before a door, still turns it back. A beacon is stopped by both, or it could call the pod behind a fill.
TEST_F(PropsTest, AThrownBodyPassesAWalkerFillButNotAFence)
{
    load("objects: [{name: fence, layer: IgnoreRays, at: [0, 0, 5], components: {BoxCollider: {size: [20, 20, 0.5]}}},"
         "{name: fill, at: [0, 0, -5], model: {parts: [{box: [20, 20, 0.5], hidden: true, walkers: true}]}}]");
    step();
    for (const bool beacon : {false, true})
        for (const float way : {1.f, -1.f}) {
            SceneObject* thrown = nullptr;
            if (beacon) {
                thrown = &instantiate(*Template::named("shots/beacon"), {0, 0, 0});
            } else {
                thrown = &make<SphereCollider>("grenade").object();
                thrown->setLayer(Layer::named("Projectile"));
                thrown->get<SphereCollider>()->setRadius(0.4f);
                thrown->add<RigidBody>().useGravity = false;
            }
            thrown->get<RigidBody>()->setVelocity({0, 0, 10 * way});
            for (int i = 0; i < 60; ++i)
                step();
            const std::string_view what = beacon ? "a beacon" : "a grenade";
            if (way > 0)
                EXPECT_LT(thrown->position().z, 5) << what << " passed the fence";
            else if (beacon)
                EXPECT_GT(thrown->position().z, -5) << "a beacon passed a walker fill";
            else
                EXPECT_LT(thrown->position().z, -6) << "a grenade stopped at a walker fill";
            thrown->destroy();
            step();
        }
    CharacterController& walker = make<CharacterController>("walker");
    walker.object().setLayer(Layer::named("Creature"));
    walker.object().setPosition({0, 1, 0});
    for (int i = 0; i < 20; ++i)
        walker.move({0, 0, -0.5f});
    EXPECT_GT(walker.object().position().z, -5) << "a walker passed its fill";
}
