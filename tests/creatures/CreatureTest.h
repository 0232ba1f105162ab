/*
 * Stages creatures around one player and reads back how they fare. A test calls enter() first,
 * then lets game time pass with step(), run() or timeUntil() and looks objects up by name. The
 * lookups dereference what they find, so the named object must carry the component asked for.
 */
#pragma once

#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/health/enemyHealth.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "support/SignedInTest.h"

// The shipped player, standing still at the origin of a wide floor.
class CreatureTest : public SignedInTest {
protected:
    CreatureTest() { instantiate(*Template::named("player/Player")).keepAcrossLoads(); }

    // `objects` are lines of a YAML list.
    void enter(const std::string& objects)
    {
        load(
            "objects:\n"
            "- {use: player/start}\n"
            "- {name: floor, tag: Ground, layer: Terrain, model: {box: [300, 2, 300], at: [0, -1, 0], solid: true}}\n" +
            objects);
    }

    // The game time it took, or infinity.
    float timeUntil(const std::function<bool()>& happened, float limit)
    {
        const float began = Time::now();
        // The condition is tested before the first step, so one that already holds gives 0;
        // infinity fails whatever finite upper bound a test sets.
        for (; !happened(); step())
            if (Time::now() - began > limit)
                return infinity;
        return Time::now() - began;
    }

    static SceneObject& player() { return *playerControls::player; }
    static float& playerLife() { return player().get<playerHealth>()->health; }
    static basicGroundEnemy& mind(std::string_view name) { return *at(name).get<basicGroundEnemy>(); }
    static enemyHealth& life(std::string_view name) { return *at(name).get<enemyHealth>(); }
    static float gap(std::string_view name) { return distance(at(name).position(), player().position()); }
    // Climbing and falling do not count.
    static float pace(std::string_view name) { return mind(name).m_velocity.flat().length(); }
};
