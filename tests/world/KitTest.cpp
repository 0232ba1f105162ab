/*
 * Loads kit templates wired to a locked door, fires them with callEvent and reads the door's state
 * from its collider.
 */
#include "support/EngineTest.h"

#include "engine/physics/Collider.h"

namespace {

class KitTest : public EngineTest {
protected:
    // A door counts as open while its box is a trigger, which blocks no bodies.
    static bool isOpen(std::string_view door) { return at(door).get<BoxCollider>()->isTrigger(); }
};

TEST_F(KitTest, AnArenaShutsAndOpensAgainWhenItsLastEnemyIsGone)
{
    load(R"(objects:
      - {name: gate, use: world/lockedDoor, with: {open: true, once: false}}
      - {name: ambush, use: world/trigger, with: {opens: /gate, shows: [/a, /b]}}
      - {name: victory, use: world/whenDead, with: {enemies: [/a, /b], opens: /gate, shows: /prize}}
      - {active: false, each: [{name: a}, {name: b}, {name: prize}]})");
    run(1);
    EXPECT_TRUE(isOpen("gate"));
    // The same opens link shuts a gate that stands open, so the call toggles it.
    at("ambush").send("callEvent");
    run(1);
    EXPECT_TRUE(at("a").isActive());
    at("a").destroy();
    run(2);
    EXPECT_FALSE(isOpen("gate"));
    // Deactivating must count as gone just as destroying did for the first enemy.
    at("b").setActive(false);
    run(2);
    EXPECT_TRUE(isOpen("gate"));
    EXPECT_TRUE(at("prize").isActive());
}

// Sockets and bosses activate everything below their target as well.
TEST_F(KitTest, ABroadcastToAPieceCountsOnce)
{
    for (const std::string piece : {"handSwitch", "floorSwitch", "trigger", "relay", "keypad"}) {
        load("objects: [{name: gate, use: world/lockedDoor, with: {once: false}}, {name: piece, use: world/" + piece +
             ", with: {opens: /gate}}]");
        step(2);
        // The gate toggles, so a piece that passed the call on twice would open it and shut it
        // again.
        at("piece").broadcast("callEvent");
        run(1.5f);
        EXPECT_TRUE(isOpen("gate")) << piece;
    }
}

} // namespace
