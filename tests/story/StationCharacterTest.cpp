/*
 * Puts characters on a bare floor, lets simulated time pass and checks what they do: meet, work at
 * a spot, walk home or refuse an offer. A test loads its objects through loadOnFloor, advances
 * frames with step, run or reaches, and then reads the characters by name.
 */
#include "engine/animation/Animator.h"
#include "story/characters/interactiveNPC.h"
#include "support/EngineTest.h"

class StationCharacters : public EngineTest {
protected:
    void loadOnFloor(const std::string& objects)
    {
        // The box is 2 high and centred at -1, so its top lies at y = 0. The objects are appended
        // to the same YAML list and must be indented like its first item.
        load("objects:\n  - {components: {BoxCollider: {size: [200, 2, 200], center: [0, -1, 0]}}}\n" + objects);
    }

    static interactiveNPC& npc(const std::string& name) { return *at(name + "/person").get<interactiveNPC>(); }

    // Steps until then, for at most a minute.
    bool reaches(const std::function<bool()>& state)
    {
        // 3600 frames of 1/60 s make the minute. The state is asked once more after the loop, so
        // one reached in the last frame still counts.
        for (int frame = 0; frame < 3600 && !state(); ++frame)
            step();
        return state();
    }
};

TEST_F(StationCharacters, TwoWhoMeetFaceEachOtherWaveFirstAndPartTogether)
{
    loadOnFloor("  - {name: a, use: people/wanderer}\n  - {name: b, use: people/wanderer, at: [2.2, 0, 0]}\n");
    ASSERT_TRUE(reaches([] { return npc("a").targetAnimator->currentState() != "idle"; }));
    EXPECT_EQ(npc("a").targetAnimator->currentState(), "wave");
    run(2);
    EXPECT_LT(npc("a").yChild->forward().x, -0.95f);
    EXPECT_GT(npc("b").yChild->forward().x, 0.95f);
    // The wait ends as soon as either of them stops, so the next check demands that both stop in
    // the same frame.
    ASSERT_TRUE(reaches([] { return !npc("a").interacting || !npc("b").interacting; }));
    EXPECT_FALSE(npc("a").interacting || npc("b").interacting || at("a/person/chatter").isActive());
}

TEST_F(StationCharacters, AWorkerTakesItsPlaceWorksAndFreesTheSpot)
{
    loadOnFloor(
        "  - {name: a, use: people/wanderer, at: [1, 0, -1.5]}\n  - {use: people/workSpot, with: {work: mend}}\n");
    const auto spot = at("workSpot").get<npcWorkObject>();
    run(10);
    EXPECT_TRUE(spot->inUse);
    EXPECT_LT(npc("a").object().position().flat().length(), 0.3f);
    EXPECT_EQ(npc("a").targetAnimator->currentState(), "mend");
    // With the 10 s above this is 20.2 s since the load, the walk to the spot included.
    run(10.2);
    EXPECT_FALSE(spot->inUse || npc("a").working);
}

TEST_F(StationCharacters, OneWhoStrayedTooFarWalksHome)
{
    loadOnFloor("  - {name: a, use: people/wanderer}\n");
    step();
    npc("a").object().setPosition({12, 0, 0});
    EXPECT_TRUE(reaches([] { return npc("a").object().position().flat().length() < 1.5f; }));
}

// The offer is refused, yet it sets what is left of the meeting to the length of a work.
TEST_F(StationCharacters, AnOfferOfWorkDuringAMeetingIsRefusedButCutsTheMeetingTo20s)
{
    loadOnFloor("  - {name: a, use: people/wanderer}\n  - {name: b, use: people/wanderer, at: [40, 0, 0]}\n"
                "  - {use: people/workSpot, at: [-40, 0, 0], with: {work: mend}}\n");
    step();
    npc("a").setInteractiveTarget(at("b/person"), 45);
    run(1);
    const auto spot = at("workSpot").get<npcWorkObject>();
    spot->checkSetup(npc("a").object());
    EXPECT_FALSE(spot->inUse || npc("a").working);
    // Counted from the offer, 19.8 s is just short of the 20 s and the next 0.4 s passes them.
    // Uncut, the meeting of 45 s would still have 23.8 s to go.
    run(19.8f);
    EXPECT_TRUE(npc("a").interacting);
    run(0.4f);
    EXPECT_FALSE(npc("a").interacting);
}
