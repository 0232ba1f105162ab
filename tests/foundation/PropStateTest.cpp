/*
 * Checks that the prop save system remembers by planet seed which props were scanned or destroyed,
 * and what it rescues from damaged data. Props are told apart by ids given in the order of their
 * setup, so a visit that sets up the same number again meets the same props. Disabling and
 * enabling the system makes it read the saved data again, as a new run would.
 */
#include "foundation/props/propSaveSystem.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"

namespace {

struct PropStateTest : SignedInTest {
    // Each visit loads a scene, which would otherwise destroy the system that the member refers
    // to.
    PropStateTest() { system.object().keepAcrossLoads(); }

    std::vector<Ref<propId>> visit(int seed)
    {
        // The order matters: loading clears the last visit's props, the seed must be known before
        // props are set up, and the step lets saved state take effect. A prop destroyed on an
        // earlier visit is an empty reference afterwards.
        load("objects: []");
        system.newPlanetSetup(seed);
        std::vector<Ref<propId>> props;
        for (int i = 0; i < 3; ++i) {
            SceneObject& prop = SceneObject::create("prop");
            system.setupProp(prop);
            props.push_back(prop.get<propId>());
        }
        step();
        return props;
    }

    void reload()
    {
        system.setEnabled(false);
        system.setEnabled(true);
    }

    propSaveSystem& system = make<propSaveSystem>();
};

TEST_F(PropStateTest, APlanetRemembersItsOwnPropsAndNoOthers)
{
    auto props = visit(12345);
    props[1]->propScanned();
    // The stored text is compared exactly, so a change of layout shows even if the code can read
    // its own output. It also shows that scanning saves at once.
    EXPECT_EQ(saveManager::GetString("PlanetPropsV2"), "AQAAAAEAAAA5MAAAAQAAAAIAAAABAAAA");
    props[2]->propDestroyed();

    EXPECT_FALSE(system.checkPlanetExists(777));
    props = visit(777);
    // This prop has the same id as the scanned one on the other planet; only the seed separates
    // them.
    EXPECT_TRUE(props[2] && !props[1]->stats->scanned);

    reload();
    EXPECT_TRUE(system.checkPlanetExists(777));
    props = visit(12345);
    EXPECT_FALSE(props[0]->stats->scanned);
    EXPECT_TRUE(props[1]->stats->scanned);
    EXPECT_FALSE(props[2]);
    EXPECT_EQ(logged("No scannableObject script found"), 1);
}

TEST_F(PropStateTest, APlacedPropWaitsForItsPlanetButNotForEver)
{
    const char* scene = "objects: [{name: crate, components: {propId: {requireSetup: true}}}]";
    load(scene);
    step(10);
    // No planet is known yet, so there is nothing to file the change under and nothing is saved.
    at("crate").get<propId>()->propDestroyed();
    EXPECT_FALSE(saveManager::HasKey("PlanetPropsV2"));
    system.newPlanetSetup(1);
    system.setupProp(SceneObject::create("spawned"));
    step();
    // The spawned prop was set up first and took id 1; the waiting crate follows in the step.
    EXPECT_EQ(at("crate").get<propId>()->id, 2);

    // No seed is announced this time. The crate still waits after 100 steps, and in the next it
    // joins the current planet with the next free id, 3.
    load(scene);
    step(100);
    EXPECT_EQ(at("crate").get<propId>()->id, -1);
    step();
    EXPECT_EQ(at("crate").get<propId>()->id, 3);
}

TEST_F(PropStateTest, DamagedDataKeepsWhatIsSound)
{
    struct Case {
        std::vector<int> words;
        std::vector<int> propsOfEachPlanet;
        bool reported;
    };
    // After the first word come the number of planets and, for each, its seed, its number of props
    // and two words per prop. A count of -1 reads as an empty list. In the fourth case the data
    // ends after seed 66, so only planet 55 with its one prop is kept; in the last, two whole
    // props precede the cut. Counts like INT_MAX cannot be trusted for reserving memory.
    const Case cases[] = {{{1}, {}, true},
                          {{1, -1}, {}, false},
                          {{1, 1, 55, -1}, {0}, false},
                          {{1, INT_MAX, 55, 1, 2, 1, 66}, {1}, true},
                          {{1, 2, 55, INT_MAX, 2, 1, 3, 1, 4}, {2}, true}};
    for (const Case& each : cases) {
        RecordSerializer writer;
        for (const int word : each.words)
            writer.Serialize(word);
        saveManager::SetBytes("PlanetPropsV2", writer.ByteArray());
        logLines.clear();
        reload();
        std::vector<int> found;
        for (const auto& planet : system.allProps)
            found.push_back(countOf(planet.allPropStats));
        EXPECT_EQ(found, each.propsOfEachPlanet);
        EXPECT_EQ(logged("Exception deserializing planet props data"), each.reported);
    }

    saveManager::SetString("PlanetProps", "old");
    // A save that cannot be read counts as empty, so ids start from 1 again and the third prop
    // gets 3. The entry under the older key is removed on loading.
    saveManager::SetString("PlanetPropsV2", "garbage");
    reload();
    EXPECT_FALSE(saveManager::HasKey("PlanetProps"));
    EXPECT_EQ(visit(1)[2]->id, 3);
}

TEST_F(PropStateTest, AChangeReachesEveryCopyThatADamagedSaveHolds)
{
    propSaveSystem::planetProps planet;
    planet.planetSeed = 55;
    planet.allPropStats.resize(2);
    // Two props share an id, and the planet is then saved twice, so one scan has four records to
    // reach. The message comes once for each planet copy, with its 2 matches.
    planet.allPropStats[0].id = planet.allPropStats[1].id = 1;
    propSaveSystem::planetPropsSaveData saved;
    saved.m_Data = {planet, planet};
    saveManager::SetRecordSerializableObject("PlanetPropsV2", saved);
    reload();

    visit(55)[0]->propScanned();
    for (const auto& copy : system.allProps)
        for (const auto& prop : copy.allPropStats)
            EXPECT_TRUE(prop.scanned);
    EXPECT_EQ(logged("Found existing prop to save over! - 2"), 2);
}

} // namespace
