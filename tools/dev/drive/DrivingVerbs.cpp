// Drives the vehicle that the player rides, with the controls of the current device.

#include "dev/drive/Limits.h"
#include "dev/drive/Targets.h"
#include "engine/host/Screen.h"
#include "player/controls/playerControls.h"
#include "world/vehicles/basicVehicle.h"
#include "world/vehicles/raceManager.h"

namespace dev {
namespace {

constexpr float driveTimeout = 180;
constexpr float arrivalDistance = 8;
constexpr float lookAhead = 26;
// In degrees off the goal.
constexpr float fullLock = 20;
// Beyond this angle, in degrees, the throttle is let go at `corneringSpeed` and above.
constexpr float sharpTurn = 50;
// A key is all or nothing, so it waits for this share of a full lock.
constexpr float keyThreshold = 0.35f;
constexpr float corneringSpeed = 6;
// The rest is a share of the screen, the reach is in pixels: at 1000 by 500 the thumb rests at
// (220, 200), and full right with throttle puts it at (420, 290).
constexpr Vec2 thumbRest{0.22f, 0.4f};
constexpr Vec2 thumbReach{200, 90};

// Holds the controls for one drive. Each `headFor` corrects steering and throttle once, and they
// stay as set until the next call or until the destructor lets go.
class Driver {
public:
    Driver(Hands& hands, float topSpeed)
        : hands(hands), vehicle(playerControls::ofPlayer().targetVehicle), topSpeed(topSpeed)
    {
        // Checked before the thumb goes down: the destructor does not run when a constructor
        // throws, so nothing may be held yet.
        if (!vehicle)
            throw Missing("the player rides nothing");
        if (hands.device() == Hands::Device::touch)
            hands.pointerDown(Screen::size() * thumbRest);
    }

    ~Driver() { hands.releaseAll(); }

    Vec3 wayTo(Vec3 goal) const { return (goal - vehicle->object().position()).flat(); }

    void headFor(Vec3 goal)
    {
        const Vec3 way = wayTo(goal);
        // Positive when the goal lies to the right. At 10 degrees to the right the turn is 0.5,
        // which exceeds `keyThreshold` and presses "d"; under 7 degrees neither key is down.
        const float off = angleBetween(vehicle->nose(), way) * sign(cross(vehicle->nose(), way).y);
        const float limit = std::abs(off) > sharpTurn ? corneringSpeed : topSpeed;
        work(clamp(off / fullLock, -1, 1), vehicle->getMagnitude() < limit);
    }

private:
    void work(float turn, bool throttle)
    {
        if (hands.device() == Hands::Device::touch) {
            hands.pointAt(Screen::size() * thumbRest + Vec2{turn, throttle ? 1.f : 0.f} * thumbReach);
        } else if (hands.device() == Hands::Device::controller) {
            hands.tilt(true, {turn, 0});
            hands.set("Shoot", throttle);
        } else {
            // Both keys are set every time, so that a change of side lets go of the opposite one.
            hands.set("a", turn < -keyThreshold);
            hands.set("d", turn > keyThreshold);
            hands.set("w", throttle);
        }
    }

    Hands& hands;
    Ref<basicVehicle> vehicle;
    float topSpeed;
};

void driveRound(Driver& driver, Limits limits, const raceManager& race)
{
    // `next` below only grows, and the remainder wraps it: with 5 waypoints, index 5 is the first
    // again.
    const auto middle = [&](std::size_t i) {
        return race.waypoints.at(i % race.waypoints.size()).waypoints.at(0)->position();
    };
    std::size_t next = 0;
    for (std::size_t i = 1; i < race.waypoints.size(); ++i)
        if (driver.wayTo(middle(i)).length() < driver.wayTo(middle(next)).length())
            next = i;
    // Moves on to the next waypoint before reaching this one, by one at most in each call. It
    // never reports arrival, so only the limits end the drive.
    const auto steer = [&] {
        if (driver.wayTo(middle(next)).length() < lookAhead)
            ++next;
        driver.headFor(middle(next));
        return false;
    };
    limits.run(steer, [] { return "a course has no end: give `until`"; });
}

void driveTo(Driver& driver, Limits limits, const Target& target, float within)
{
    // Asks for the position each time, so a target that moves is followed. Height does not count.
    const auto left = [&] { return driver.wayTo(target.position()).length(); };
    const auto steer = [&] {
        driver.headFor(target.position());
        return left() <= within;
    };
    limits.run(steer, [&] { return fmt::format("{:.1f} units are left to drive", left()); });
}

void drive(Journey& journey, Words& words)
{
    // The limits and options are read before the destinations, because the loop below takes every
    // word that remains as a target.
    const Limits limits(journey, words, driveTimeout);
    const float within = words.option("within").value_or(arrivalDistance);
    Driver driver(journey.hands, words.option("speed").value_or(infinity));
    // Lets the game take in the thumb's landing before the first steering moves it.
    journey.frame();
    if (words.accept("round"))
        return driveRound(driver, limits, *objectNamed(words.take()).get<raceManager>());
    words.accept("to");
    do {
        const Target target(words.take());
        // The target's own words are already taken, so empty means the last one. In `drive to A
        // B`, only the way to B keeps the condition.
        driveTo(driver, words.empty() ? limits : limits.withoutCondition(), target, within);
    } while (!words.empty());
}

void driveAndRest(Journey& journey, Words& words)
{
    drive(journey, words);
    // The driver has let go by now, but that is only queued; this frame makes the game take it in.
    journey.frame();
}

std::string lap(Journey&, Words& words)
{
    const Ref<basicVehicle> vehicle = objectNamed(words.take()).get<basicVehicle>();
    for (const raceManager::raceVehicle& racer : vehicle->targetRaceManager->raceVehicles)
        if (racer.vehicleScript == vehicle)
            return std::to_string(racer.currentLap);
    throw Missing("that vehicle is in no race");
}

const Register<Verb> verbs{{"drive", driveAndRest}};
const Register<Probe> probes{{"lap", lap}};

} // namespace
} // namespace dev
