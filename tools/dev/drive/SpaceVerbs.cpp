// What journeys do between the stars.

#include "dev/drive/Condition.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "space/asteroids/asteroid.h"
#include "space/asteroids/asteroidShip.h"
#include "space/encounters/encounterManager.h"
#include "story/progress/storyManager.h"

namespace dev {
namespace {

// Starts the shipped encounter of that name, as a jump or an approach would.
void encounter(Journey&, Words& words)
{
    const std::string name = words.take();
    // Cuts the manager's own list down to the entries of that name, so that its random choice can
    // only fall on them. The list is not restored afterwards.
    const auto keepOnly = [&](std::vector<encounterManager::encounter>& list) {
        std::erase_if(list, [&](const encounterManager::encounter& entry) { return entry.name != name; });
        return !list.empty();
    };
    encounterManager& manager = *encounterManager::manager();
    // A name found here wins over a planet encounter of the same name. If it is not found, the
    // warp list is empty by the time the planet list is searched.
    if (keepOnly(manager.warpEncounters))
        manager.doRandomWarpEncounter();
    else if (keepOnly(manager.planetEncounters))
        manager.doRandomPlanetEncounter();
    else
        throw Missing(fmt::format("there is no encounter '{}'", name));
}

// How the ship would pass a drifting body if it steered that way from now on.
struct Passing {
    // Until the body is level with the ship along z.
    float seconds;
    // Sideways distance between the two centres at that moment.
    float gap;
};

Passing passing(const asteroidShip& ship, const SceneObject& body, Vec2 steering)
{
    constexpr float steeringLag = 0.25f;
    const Vec3 present = ship.get<CharacterController>()->velocity();
    // Steering changes only the sideways speed; the ship flies along z at full speed whatever is
    // chosen.
    const Vec3 wanted = toVec3(steering * ship.turnSpeed, ship.speed);
    const Vec3 closing = wanted - body.get<RigidBody>()->velocity();
    const Vec3 way = body.position() - ship.object().position();
    const float seconds = way.z / closing.z;
    // The ship is taken to keep its present velocity for the length of the lag. If it wants 10 to
    // the side and has 0, a body 2 seconds away finds it 10 * 0.25 = 2.5 short of where it would
    // have been.
    const Vec3 lost = (wanted - present) * clamp(seconds, 0, steeringLag);
    return {seconds, (way - closing * seconds + lost).xy().length()};
}

float riskOf(const asteroidShip& ship, const std::vector<Ref<SceneObject>>& rocks, Vec2 steering)
{
    constexpr float berth = 4;
    float risk = 0;
    for (const Ref<SceneObject>& rock : rocks) {
        const Passing pass = passing(ship, *rock, steering);
        // A rock matters once the gap is smaller than its scale plus the berth, and more the
        // sooner it comes. Scale 2 and gap 3 give (2 + 4 - 3) / (1.7 + 0.3) = 1.5 at 1.7 seconds,
        // but 3 at 0.7.
        risk += std::max(rock->localScale().x + berth - pass.gap, 0.f) / (pass.seconds + 0.3f);
    }
    return risk;
}

// Clear of the asteroids, and otherwise toward the next pickup.
Vec2 bestSteering(const asteroidShip& ship)
{
    constexpr float lookAhead = 75;
    std::vector<Ref<SceneObject>> rocks;
    // Infinitely far, so the first pickup ahead replaces it. If there is none, x and y stay 0 and
    // no direction is wished for.
    Vec3 prize{0, 0, infinity};
    for (const Ref<RigidBody>& body : Scenes::findAll<RigidBody>()) {
        const Vec3 way = body->object().position() - ship.object().position();
        // Rocks up to 2 behind the ship still count, as they may not have cleared it yet.
        if (body->get<asteroid>() && way.z > -2 && way.z < lookAhead)
            rocks.emplace_back(body->object());
        else if (!body->get<asteroid>() && way.z > 0 && way.z < prize.z)
            prize = way;
    }
    // Within 1.5 of the pickup's line the ship holds straight, which also keeps a zero vector from
    // being normalized.
    const Vec2 wish = prize.xy().length() > 1.5f ? prize.xy().normalized() : Vec2{};
    // Steering and wish are at most 2 apart, so the wish adds 0.4 at most and any greater
    // difference in risk decides.
    const auto cost = [&](Vec2 steering) { return riskOf(ship, rocks, steering) + 0.2f * distance(steering, wish); };
    Vec2 best;
    for (const float x : {-1.f, 0.f, 1.f})
        for (const float y : {-1.f, 0.f, 1.f})
            best = std::ranges::min(best, Vec2{x, y}.normalized(), {}, cost);
    return best;
}

// Steers through the asteroid field `until` a condition holds.
void fly(Journey& journey, Words& words)
{
    // Taken out before the clause, which would otherwise swallow a timeout written after the
    // condition.
    const float timeout = words.option("timeout").value_or(100);
    const std::optional<Words> clause = words.clause("until");
    if (!clause)
        throw Missing("'fly' needs 'until'");
    Condition until(journey, *clause);

    constexpr float reactionTime = 0.1f;
    const Ref<asteroidShip> ship = Scenes::find<asteroidShip>();
    // Lets the very first check steer at once.
    float steeredAt = -infinity;
    const auto done = [&] {
        // Between decisions the last steering stays in force. Without a ship only the condition is
        // checked.
        if (ship && Time::realNow() - steeredAt > reactionTime) {
            steeredAt = Time::realNow();
            journey.hands.move(bestSteering(*ship));
        }
        return until.holds();
    };
    journey.runUntil(done, timeout, [&] { return until.findings(); });
    journey.hands.move({});
}

const storyManager::staticPlanet& mission()
{
    // Asked anew each time, so the probes follow the story as it moves on.
    return storyManager::story()->getCurrentStory();
}

StarCell missionCell()
{
    return mission().systemLocation.value();
}

const Register<Verb> verbs{{"encounter", encounter}, {"fly", fly}};

const Register<Probe> probes{
    {"missionx", [](Journey&, Words&) { return toText(missionCell().x); }},
    {"missiony", [](Journey&, Words&) { return toText(missionCell().y); }},
    {"missionstar", [](Journey&, Words&) { return fmt::format("star{}/button", missionCell().seed()); }},
    {"missionplanet", [](Journey&, Words&) { return mission().planetName; }},
    {"missionscene", [](Journey&, Words&) { return mission().sceneName; }},
};

} // namespace
} // namespace dev
