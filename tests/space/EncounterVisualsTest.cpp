/*
 * Checks that a planet exit, begun five seconds after the entrance, takes the carrier to its own
 * end point.
 */
#include "space/encounters/encounterVisuals.h"
#include "support/EngineTest.h"

using EncounterVisualsTest = EngineTest;

TEST_F(EncounterVisualsTest, TheExitTakesOverFromAnEntranceThatIsStillRunning)
{
    load(R"(
objects:
  - name: visuals
    components: {encounterVisuals: {encounterParent: carrier, visualObjects: [carrier/wreck]}}
    children: [{name: carrier, children: [{name: wreck}]}]
)");
    encounterVisuals& visuals = *at("visuals").get<encounterVisuals>();
    visuals.doPlanetEntrance(0, 0);
    run(5);
    EXPECT_LT(distance(at("visuals/carrier").position(), {0, 0.6f, 10}), 0.1);
    visuals.doPlanetExit(0);
    run(3);
    // The carrier was near (0, 0.6, 10); an entrance still moving it would keep it from this
    // point.
    EXPECT_LT(distance(at("visuals/carrier").position(), {0, -10, -10}), 0.1);
}
