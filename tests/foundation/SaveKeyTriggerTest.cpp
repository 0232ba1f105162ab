/*
 * Drives prefTrigger and prefPickup components through scene callbacks and checks the save keys
 * they leave behind. A test loads a small scene, sets its triggers off by touching, messaging,
 * switching off or destroying objects, and lets time run where a delay is due. The keys are then
 * read back through saveManager, the state that the components and the tests share.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Callbacks.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"

namespace {

struct SaveKeyTriggerTest : SignedInTest {
    static void touch(std::string_view path, std::string tag)
    {
        Collider& body = make<SphereCollider>();
        body.object().setTag(std::move(tag));
        Callbacks::toAll(at(path), Callbacks::triggerEnter, body);
    }

    static std::string written()
    {
        // The result follows the fixed order E, D, C, P and not the order of writing, so "DC"
        // tells that both keys exist but not which came first.
        std::string keys;
        for (const char* key : {"E", "D", "C", "P"})
            keys += saveManager::HasKey(key) ? key : "";
        return keys;
    }
};

TEST_F(SaveKeyTriggerTest, EachKindWritesOnceAtItsOwnMoment)
{
    load(R"(objects:
      - name: all
        components:
          prefTrigger: {playerPref: E}
          prefTrigger#2: {playerPref: D, triggerType: onDisable}
          prefTrigger#3: {playerPref: C, triggerType: colliderTrigger, triggerTag: Player}
          prefTrigger#4: {playerPref: P, triggerType: puzzleTrigger, delay: 2, setTo: 4})");
    touch("all", "Enemy");
    EXPECT_EQ(written(), "E");
    touch("all", "Player");
    at("all").send("callEvent");
    // 1.9 seconds fall short of P's delay of 2, and the next 0.2 carry it past.
    run(1.9);
    EXPECT_EQ(written(), "EC");
    run(0.2);
    EXPECT_EQ(saveManager::GetInt("P"), 4);

    saveManager::DeleteAll();
    // With the keys wiped, switching off writes D for the first time, while switching on again and
    // a second event must not bring back E or P. The 3 seconds outlast P's delay, so a late write
    // would show.
    at("all").setActive(false);
    at("all").setActive(true);
    at("all").send("callEvent");
    run(3);
    EXPECT_EQ(written(), "D");
}

// A delay goes on after the trigger's object has gone: switching it off is the very moment an onDisable one fires.
TEST_F(SaveKeyTriggerTest, ADelayedWriteOutlivesItsObject)
{
    load(R"(objects:
      - {name: door, components: {prefTrigger: {playerPref: D, triggerType: onDisable, delay: 1}}}
      - {name: gate, components: {prefTrigger: {playerPref: C, triggerType: colliderTrigger, triggerTag: Player, delay: 1}}})");
    at("door").setActive(false);
    touch("gate", "Player");
    at("gate").destroy();
    run(0.9);
    EXPECT_EQ(written(), "");
    run(0.2);
    EXPECT_EQ(written(), "DC");
}

TEST_F(SaveKeyTriggerTest, APickupStaysCollectedAndNeverLowersItsKeyWhenRestored)
{
    const char* scene = R"(objects:
      - {name: pickup, components: {prefPickup: {pref: orb, activateObject: /stand, breakParticle: {name: burst}}}}
      - {name: stand, active: false})";
    load(scene);
    touch("pickup", "Enemy");
    EXPECT_TRUE(at("pickup").isActive());
    touch("pickup", "Player");
    EXPECT_EQ(saveManager::GetInt("orb"), 1);
    EXPECT_TRUE(Scenes::find("burst(Clone)"));

    // 3 stands above the 1 that a pickup writes, so a restore that wrote the key again would show.
    saveManager::SetInt("orb", 3);
    load(scene);
    EXPECT_TRUE(at("stand").isActive() && !at("pickup").isActive());
    EXPECT_FALSE(Scenes::find("burst(Clone)"));
    EXPECT_EQ(saveManager::GetInt("orb"), 3);
}

} // namespace
