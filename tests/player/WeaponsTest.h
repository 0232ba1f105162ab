/*
 * Stages a fight for weapon tests: the player on a bare floor, with targets that log the messages
 * they get. The constructor makes the player once and keeps it across loads, so enter() can swap
 * the scene around it. foe() writes a target's scene text for enter(), take() arms the player
 * through the weapon manager, and heardBy() reads what a target has logged.
 */
#pragma once

#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "support/SignedInTest.h"

// Writes down the damage messages that its object gets.
class victim : public Component {
public:
    std::vector<std::string> heard;

    static void describe(Type<victim>& type)
    {
        type.message("gotHit", &victim::gotHit)
            .message("explosionHit", &victim::explosionHit)
            .message("checkForHurtAggro", &victim::aggro)
            .message("ignoreStun", &victim::ignoreStun)
            .message("alerted", &victim::alerted)
            .message("doRaycastEvent", &victim::used);
    }

private:
    // Three significant digits hide rounding noise: 12.3456 is logged as "hit 12.3" and 5 as "hit
    // 5".
    void gotHit(float amount) { heard.push_back(fmt::format("hit {:.3g}", amount)); }
    void explosionHit(float amount) { heard.push_back(fmt::format("blast {:.3g}", amount)); }
    void aggro() { heard.push_back("aggro"); }
    void ignoreStun() { heard.push_back("ignoreStun"); }
    void alerted() { heard.push_back("alerted"); }
    void used(float) { heard.push_back("used"); }
};

inline const Registered<victim> registeredVictim;

// take() uses these values as indices into the manager's weapons, so their order must match that
// list.
enum Slot { laser, scanner, bomb, missile, beacon, chargeBeam, hook, rifle, platform };

// The shipped player at the origin of a floor, facing +z.
class WeaponsTest : public SignedInTest {
protected:
    WeaponsTest() { instantiate(*Template::named("player/Player")).keepAcrossLoads(); }

    void enter(const std::string& objects = "")
    {
        // The extra objects continue this YAML list, so they need its two-space indent and a line
        // end each, as foe() gives them.
        load("objects:\n"
             "  - {use: player/start}\n"
             "  - {name: floor, tag: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}\n" +
             objects);
        run(1.2);
        // The player's own noise would alert every victim.
        playerControls::player->find("noise")->setActive(false);
    }

    static std::string foe(std::string_view name, std::string_view place, std::string_view tag = "Enemy")
    {
        // Doubled braces come out as single ones; place goes between the brackets as bare numbers,
        // such as "0, 1, 5".
        return fmt::format(
            "  - {{name: {}, tag: {}, at: [{}], components: {{SphereCollider: {{radius: 1}}, victim: }}}}\n", name, tag,
            place);
    }

    void take(Slot slot)
    {
        weapons().gotNewWeapon(weapons().weapons[slot].playerPref);
        run(1.2);
    }

    static playerWeapons& weapons() { return *playerWeapons::manager(); }
    static std::vector<std::string>& heardBy(std::string_view name) { return at(name).get<victim>()->heard; }
    static SceneObject& spawn(std::string_view name, Vec3 place) { return instantiate(*Template::named(name), place); }
};
