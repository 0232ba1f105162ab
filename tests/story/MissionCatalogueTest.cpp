// Holds the shipped catalogue against the shipped world.

#include "economy/merchants/merchantNPC.h"
#include "planet/props/customSpawn.h"
#include "planet/terrain/terrainGenerator.h"
#include "space/asteroids/asteroidSpawner.h"
#include "space/combat/shipSpawner.h"
#include "story/missions/computerTerminal.h"
#include "story/missions/questSpawners.h"
#include "story/missions/questTriggers.h"
#include "story/missions/sideMissionNPC.h"
#include "story/missions/sideMissionProgress.h"
#include "story/missions/sideMissionTimer.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using Mission = sideMissionManager::sideMission;

template <class T>
std::vector<Ref<T>> all(const SceneObject& place)
{
    return place.getAllBelow<T>(Search::all);
}

// The steps that one mission can gain in a place, and in whatever is spawned there for it.
int stepsIn(const SceneObject& place, const Mission& mission)
{
    // Counts what stands in the place itself and then calls itself for each object that would be
    // spawned there for the mission, so steps nested in spawned things count too. There is no
    // limit on depth, so no spawned object may lead back to itself.
    int steps = 0;
    const auto count = [&](const auto& sources) {
        for (const auto& source : sources)
            steps += source->progressId == mission.progressId;
    };
    count(all<sideMissionProgress>(place));
    count(all<questPickup>(place));
    count(all<questTrigger>(place));
    // Every place is walked for every mission, so these checks also demand that a timer is found
    // only within something spawned for its own mission; one standing openly in a shared place
    // would fail for all the others. The same goes for the fail triggers and mission objects
    // below.
    for (const auto clock : all<missionTimerTrigger>(place)) {
        EXPECT_EQ(clock->missionName, mission.name);
        EXPECT_EQ(clock->progressId, mission.progressId);
        // Only a timer that ends in success gives a step; one that ends in failure gives none.
        steps += clock->endType == missionTimerTrigger::endTypes::succeed;
    }
    for (const auto trap : all<questFailTrigger>(place))
        EXPECT_EQ(trap->missionName, mission.name);
    for (const auto part : all<sideMissionObject>(place))
        EXPECT_EQ(part->requiredMission, mission.name);
    // Terminals are not matched by a progress id here, so each one counts as a step for this
    // single id.
    if (mission.progressId == "secretcode")
        steps += countOf(all<computerTerminal>(place));
    for (const auto merchant : all<merchantNPC>(place))
        for (const auto& item : merchant->questItems)
            steps += item.questProgressId == mission.progressId;

    // The entry types name their object differently, so the member is passed as a pointer and one
    // lambda serves them all. With times at 3, an object worth one step adds 3.
    const auto spawned = [&](const auto& entries, auto object, int times) {
        for (const auto& entry : entries)
            if (entry.missionName == mission.name)
                steps += times * stepsIn(*(entry.*object), mission);
    };
    // Nodes, asteroid fields and battles are taken to supply their object as often as the mission
    // needs it, so a single step in it is enough. Crates and structures count once, and must hold
    // all the steps themselves.
    const int again = mission.progressNeeded;
    for (const auto crate : all<questCrate>(place))
        spawned(crate->loot, &questCrate::questLoot::lootObject, 1);
    for (const auto node : all<questStructureNode>(place))
        spawned(node->structure, &questStructureNode::questLoot::structureObject, 1);
    for (const auto node : all<questNode>(place))
        spawned(node->loot, &questNode::questLoot::lootObject, again);
    for (const auto field : all<asteroidSpawner>(place))
        spawned(field->questItems, &asteroidSpawner::questItem::questObject, again);
    // Ships carry no mission name, so each one is walked for every mission and only its contents
    // decide.
    for (const auto battle : all<shipSpawner>(place))
        for (const auto& ship : battle->ships)
            steps += again * stepsIn(*ship.shipObject, mission);
    // The object spawned on acceptance is optional, so it is tested before it is followed.
    for (const auto giver : all<sideMissionNPC>(place))
        if (giver->specificMission == mission.name && giver->spawnOnAccept)
            steps += stepsIn(*giver->spawnOnAccept, mission);
    return steps;
}

} // namespace

class MissionCatalogue : public EngineTest {
protected:
    // The stations, space, and the pieces of one kind of planet with what may be spawned on them.
    void visit(const std::string& planet)
    {
        // Only the list of places starts anew. The scenes built for earlier planets stay alive
        // until the fixture ends.
        places.clear();
        for (const std::string name : {"genStation", "vedarStation", "combat", "asteroidField"})
            places.emplace_back(*scenes.emplace_back(Scenes::build(name)));
        const auto generator = scenes.emplace_back(Scenes::build(planet))->getBelow<terrainGenerator>(Search::all);
        for (const auto* pieces : {&generator->startPoints, &generator->intersections}) {
            for (const Template& piece : *pieces) {
                places.emplace_back(*piece);
                // What a spawner can bring forth becomes a place of its own, so its steps are not
                // added to those of the piece it stands on.
                for (const auto spawner : all<customSpawn>(*piece))
                    for (const auto& entry : spawner->spawns)
                        places.emplace_back(*entry.Object);
            }
        }
    }

    bool hasGiver(const Mission& mission, locationType catalogue) const
    {
        // A mission bound to a static planet needs a giver that names it. Any other needs a giver
        // that names none and draws from the same catalogue, planet or station.
        for (const Ref<SceneObject> place : places)
            for (const auto giver : all<sideMissionNPC>(*place))
                if (mission.staticPlanetOnly ? giver->specificMission == mission.name
                                             : giver->specificMission.empty() && giver->location == catalogue)
                    return true;
        return false;
    }

    void expectPlayable(const Mission& mission, locationType catalogue) const
    {
        SCOPED_TRACE(mission.name);
        EXPECT_TRUE(hasGiver(mission, catalogue));
        EXPECT_TRUE(mission.staticPlanetOnly || !mission.requiresReturnToNPC)
            << "a random giver may not be there again";
        if (mission.multipleChoiceMission) {
            EXPECT_EQ(mission.progressNeeded, 1);
            EXPECT_THAT(mission.correctAnswer, testing::AnyOf(1, 2, 3));
        }
        // The best single place counts, not the sum: a mission needing 3 steps fails if two places
        // offer 2 each. A mission that asks at once has one step without any place.
        int most = mission.asksAtOnce() ? 1 : 0;
        for (const Ref<SceneObject> place : places)
            most = std::max(most, stepsIn(*place, mission));
        EXPECT_GE(most, mission.progressNeeded);
    }

    // The places refer to objects owned here. Holding each scene by pointer keeps it where it is
    // when the vector grows, and declaring the scenes first means that they are destroyed last.
    std::vector<std::unique_ptr<SceneObject>> scenes;
    std::vector<Ref<SceneObject>> places;
};

TEST_F(MissionCatalogue, AllFiftyCanBeOfferedAndCompletedWithEveryKindOfPlanet)
{
    const Template catalogue = Template::named("missions/catalogue");
    const auto manager = catalogue->get<sideMissionManager>();
    std::string Mission::*const unique[] = {&Mission::name, &Mission::description, &Mission::progressId,
                                            &Mission::completedPref};
    for (const auto field : unique) {
        std::set<std::string> different;
        for (const Mission& mission : manager->getAllMissions())
            different.insert(mission.*field);
        // One value shared by two of the fifty missions would leave 49 here.
        EXPECT_EQ(different.size(), 50u);
    }
    // Each kind of planet has to pass alone, since visit drops the places of the one before.
    for (const char* planet : {"gen", "genHill", "genLava", "genQuarry"}) {
        SCOPED_TRACE(planet);
        visit(planet);
        for (const Mission& mission : manager->sideMissions)
            expectPlayable(mission, locationType::planet);
        for (const Mission& mission : manager->stationMissions)
            expectPlayable(mission, locationType::station);
    }
}
