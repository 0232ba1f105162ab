/*
 * Tests the objects that missions put into the world: a crate with loot, a volume that fails a
 * mission, and items to pick up. Each test joins its own objects to a shared scene with two
 * missions and the notice bar, accepts missions by name, and provokes the objects by messages,
 * trigger callbacks or the player's distance. The outcome is read from the mission manager and the
 * notice text. Accepted missions are kept in the save and outlast a scene load, so the starting
 * state depends on whether they were cleared first.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "story/missions/sideMissionManager.h"
#include "support/SignedInTest.h"
#include "ui/hud/notificationManager.h"

namespace {

// Two missions, and the bar that their notices go to.
constexpr std::string_view missionsScene = R"(objects:
  - components:
      sideMissionManager:
        sideMissions:
          - {name: Salvage, progressId: salvage, progressNeeded: 2, completedPref: salvageDone}
          - {name: Escort, progressId: escort, progressNeeded: 3, completedPref: escortDone}
  - {use: hud/notificationBar}
)";

// Helpers for tests that need a mission manager and a notice bar in the loaded scene; every
// accessor goes through the current instance, so none may be used before a load.
class QuestObjectsTest : public SignedInTest {
protected:
    // With none accepted.
    void loadWith(std::string_view objects)
    {
        saveManager::DeleteKey(sideMissionManager::PLAYER_PREFS_KEY_V2);
        // The objects continue the list begun in the shared scene, so they must be list items
        // indented by two spaces.
        load(std::string(missionsScene) + std::string(objects));
    }

    static sideMissionManager& missions() { return *sideMissionManager::manager(); }
    // The name has to be one of the two in the scene, as the mission found is used without a
    // check.
    static void accept(const std::string& name) { missions().addNewMission(*missions().getSpecificMission(name)); }
    static std::string notice() { return notificationManager::notify()->notification->text; }

    static void touch(std::string_view path, std::string tag, bool leaves = false)
    {
        Collider& body = make<SphereCollider>();
        body.object().setTag(std::move(tag));
        // The callback is delivered directly, so the volume needs no collider and no physics step
        // has to pass.
        Callbacks::toAll(at(path), leaves ? Callbacks::triggerExit : Callbacks::triggerEnter, body);
    }
};

} // namespace

TEST_F(QuestObjectsTest, ACrateBreaksOnTheHitThatEmptiesItAndDropsTheLootOfAnAcceptedMission)
{
    for (const bool accepted : {true, false}) {
        loadWith(R"(
  - name: crate
    components:
      MeshRenderer:
      questCrate: {shakeTime: 0.2, breakParticle: {name: dust}, backupLoot: {name: junk},
                   loot: [{lootObject: {name: escortFlare}, missionName: Escort},
                          {lootObject: {name: salvagePart}, missionName: Salvage}]}
)");
        if (accepted)
            accept("Salvage");
        // Two hits of 0.5 are needed, one of each kind, which shows that shots and explosions wear
        // down the same strength.
        at("crate").send("gotHit", 0.5f);
        run(1);
        EXPECT_TRUE(at("crate").isActive());
        at("crate").send("explosionHit", 0.5f);
        // The shake lasts 0.2 seconds, so the crate is still there at 0.2 and gone by 0.3.
        run(0.2);
        EXPECT_TRUE(at("crate").isActive()) << "it shakes first";
        run(0.1);
        EXPECT_FALSE(at("crate").isActive());
        EXPECT_TRUE(Scenes::find("dust(Clone)"));
        EXPECT_EQ(static_cast<bool>(Scenes::find("salvagePart(Clone)")), accepted);
        EXPECT_EQ(static_cast<bool>(Scenes::find("junk(Clone)")), !accepted);
        // Escort comes first in the loot list but is accepted in neither pass, so the choice
        // cannot simply be the first entry.
        EXPECT_FALSE(Scenes::find("escortFlare(Clone)"));
    }
}

TEST_F(QuestObjectsTest, AFailVolumeFailsItsMissionOnItsOwnCauseOnce)
{
    const struct {
        const char* type;
        const char* tag;
        bool leaves;
        bool fails;
    } cases[] = {{"onEnter", "Blue", false, true},      {"onEnter", "Player", false, false},
                 {"onExit", "Blue", false, false},      {"onExit", "Blue", true, true},
                 {"puzzleEvent", "Blue", false, false}, {"onEnable", "Blue", false, true}};
    // The volume is loaded inactive so that Escort can be accepted before an onEnable volume
    // fires. The doubled braces are fmt's way of writing single ones.
    for (const auto& [type, tag, leaves, fails] : cases) {
        loadWith(fmt::format("  - {{name: volume, active: false, components: {{questFailTrigger: "
                             "{{missionName: Escort, triggerType: {}}}}}}}\n",
                             type));
        accept("Escort");
        at("volume").setActive(true);
        touch("volume", tag, leaves);
        run(0.5);
        // The two values must differ: the mission is still active exactly when the case should not
        // fail it.
        EXPECT_NE(missions().isMissionActive("Escort"), fails) << type << " " << tag;
        EXPECT_EQ(notice() == "Mission Failed: Escort", fails) << type << " " << tag;
        if (!fails)
            continue;
        // With the mission taken up again, switching the volume off and on and touching it once
        // more must do nothing, so being enabled anew does not rearm it.
        accept("Escort");
        at("volume").setActive(false);
        at("volume").setActive(true);
        touch("volume", tag, leaves);
        EXPECT_TRUE(missions().isMissionActive("Escort")) << type << ": once only";
    }
}

TEST_F(QuestObjectsTest, AnItemIsTakenWithinTwoUnitsAndOnlyAStepThatDoesNotCompleteIsNoticed)
{
    // This load clears the save and supplies a manager to accept from. The one after it bypasses
    // loadWith, which would delete the mission again.
    loadWith("");
    accept("Salvage");
    // The accepted mission is read back from the save as the scene starts.
    load(std::string(missionsScene) + R"(
  - {name: Player}
  - {name: near, at: [1.9, 0, 0], components: {questPickup: {progressId: salvage, itemName: Bolt}}}
  - {name: far, at: [0, 0, 2], components: {questPickup: {progressId: salvage, itemName: Nut}}}
  - {name: unwanted, at: [0, 0, -1], components: {questPickup: {progressId: escort, itemName: Rag}}}
)");
    // Set after the load, because the Player object belongs to the scene just built.
    playerControls::player = at("Player");
    EXPECT_FALSE(at("unwanted").isActive());
    // The near item is 1.9 units away and is taken; the far one is exactly 2 away and is not, so
    // the limit itself lies outside.
    run(0.15);
    EXPECT_FALSE(at("near").isActive());
    EXPECT_TRUE(at("far").isActive());
    EXPECT_EQ(notice(), "+1 Bolt");

    run(3);
    // This brings the far item to 1.5 units. It is the second of Salvage's two steps, so it
    // completes the mission and its own notice must not appear.
    at("Player").setPosition({0, 0, 0.5f});
    run(0.15);
    EXPECT_FALSE(at("far").isActive());
    EXPECT_TRUE(missions().isMissionCompleted("Salvage"));
    run(0.5);
    EXPECT_NE(notice(), "+1 Nut");
}
