// Aiming, walking, jumping and fighting: each watches the game and answers with real input, frame by frame.

#include "dev/drive/Gaze.h"
#include "dev/drive/Legs.h"
#include "dev/drive/Limits.h"
#include "dev/drive/Targets.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

#include <random>

namespace dev {
namespace {

constexpr float aimTimeout = 20;
constexpr float walkTimeout = 60;
constexpr float seekTimeout = 120;
constexpr float fightTimeout = 120;
// In degrees.
constexpr float aimTolerance = 0.5f;
constexpr float firingTolerance = 3;
// Of a spread's cone.
constexpr float aimedShare = 1.f / 6;
constexpr float steadySeconds = 0.15f;

constexpr float arrivalDistance = 1;
constexpr float landingDistance = 0.4f;
// From the player's middle to something solid.
constexpr float armsLength = 1.5f;
constexpr float fightingRange = 25;
constexpr float triggerSeconds = 0.1f;
constexpr float replanSeconds = 0.3f;
constexpr float strafeSeconds = 1.5f;

Target activeTarget(const std::string& word)
{
    const Target target(word);
    if (target.isGone())
        throw Missing(fmt::format("'{}' is not active", word));
    return target;
}

// A remembered name stands for the position that it holds.
Target activeTarget(Journey& journey, const std::string& word)
{
    const auto found = journey.remembered.find(word);
    return activeTarget(found == journey.remembered.end() ? word : found->second);
}

bool touchesSolid(const SceneObject& walker, const Target& target)
{
    if (!target.object())
        return false;
    return std::ranges::any_of(target.object()->getAllBelow<Collider>(), [&](const Ref<Collider>& collider) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger())
            return false;
        // What lies under the feet is walked onto, not up to.
        const Vec3 gap = collider->closestPoint(walker.position()) - walker.position();
        return gap.length() < armsLength && gap.y > -gap.flat().length();
    });
}

void aim(Journey& journey, Words& words)
{
    Limits limits(journey, words, aimTimeout);
    const float tolerance = words.option("within").value_or(aimTolerance);
    words.accept("at");
    const Target target = activeTarget(journey, words.take());

    Gaze gaze(journey);
    float error = 0;
    float offAt = Time::realNow();
    const auto steer = [&] {
        if (!target.isGone())
            error = gaze.steerTowards(target.center() - Gaze::eye());
        if (error > tolerance || target.isGone())
            offAt = Time::realNow();
        return Time::realNow() - offAt >= steadySeconds;
    };
    limits.run(steer, [&] {
        return target.isGone() ? "the target is gone" : fmt::format("the view is {:.1f} degrees off", error);
    });
}

// Walking into a portal or a pickup ends the walk too.
void walkTo(Journey& journey, Limits limits, const Target& target, std::optional<float> within, Gaze& gaze, Legs& legs)
{
    const Ref<SceneObject> walker = objectNamed("player");
    const std::string scene = Scenes::current();
    Vec3 way;
    const auto steer = [&] {
        const bool over = !walker || !Camera::main() || target.isGone() || Scenes::current() != scene;
        if (!over)
            way = (target.position() - walker->position()).flat();
        if (over || way.length() <= within.value_or(arrivalDistance) || (!within && touchesSolid(*walker, target))) {
            legs.stand();
            journey.hands.look({});
            return true;
        }
        gaze.steerTowards(way);
        legs.walk(walker->position(), way);
        return false;
    };
    limits.run(steer, [&] { return fmt::format("{:.1f} units are left to walk", way.length()); });
}

void walk(Journey& journey, Words& words)
{
    const Limits limits(journey, words, walkTimeout);
    const std::optional<float> within = words.option("within");
    words.accept("to");
    Gaze gaze(journey);
    Legs legs(journey.hands);
    do {
        const Target target = activeTarget(journey, words.take());
        const bool last = words.empty();
        walkTo(journey, last ? limits : limits.withoutCondition(), target, last ? within : std::nullopt, gaze, legs);
    } while (!words.empty());
}

// Walks over ground that the journey cannot know, such as a generated planet's.
void seek(Journey& journey, Words& words)
{
    std::optional<Condition> unless;
    if (const std::optional<Words> clause = words.clause("unless"))
        unless.emplace(journey, *clause);
    Limits limits(journey, words, seekTimeout);
    const float within = words.option("within").value_or(arrivalDistance);
    const std::string word = words.take();
    const Target target = activeTarget(journey, word);
    const SceneObject& walker = objectNamed("player");

    std::vector<Vec3> corners;
    float plannedAt = -infinity;
    Gaze gaze(journey);
    Legs legs(journey.hands);
    const auto steer = [&] {
        if (!walker.isActive())
            throw std::runtime_error("the player is gone");
        const Vec3 from = walker.position();
        if (target.isGone() || (target.position() - from).flat().length() <= within)
            return true;
        if (Time::realNow() - plannedAt > replanSeconds) {
            if (unless && unless->holds())
                return true;
            plannedAt = Time::realNow();
            corners = Navigation::findPath(from, target.position()).corners;
        }
        while (!corners.empty() && (corners.front() - from).flat().length() < armsLength)
            corners.erase(corners.begin());
        const Vec3 way = ((corners.empty() ? target.position() : corners.front()) - from).flat();
        gaze.steerTowards(way);
        legs.walk(from, way);
        return false;
    };
    limits.run(steer, [&] { return "there seems to be no way to " + toText(target.position()); });
}

void jump(Journey& journey, Words& words)
{
    Limits limits(journey, words, aimTimeout);
    const std::optional<float> glideAfter = words.option("glide");
    words.accept("to");
    const Target target = activeTarget(journey, words.take());
    const Ref<CharacterController> body = objectNamed("player").get<CharacterController>();

    Gaze gaze(journey);
    Legs legs(journey.hands);
    const float start = Time::realNow();
    bool airborne = false;
    const auto steer = [&] {
        if (!body || target.isGone() || (airborne && body->isGrounded())) {
            legs.stand();
            return true;
        }
        airborne |= !body->isGrounded();
        const float time = Time::realNow() - start;
        legs.setJump(!glideAfter || time < *glideAfter / 2 || time > *glideAfter);
        const Vec3 way = (target.position() - body->object().position()).flat();
        gaze.steerTowards(way.length() > armsLength ? way : Gaze::direction());
        legs.head(way.length() > landingDistance ? way : Vec3{});
        return false;
    };
    limits.run(steer, [&] { return airborne ? "the player has not landed" : "the player has not left the ground"; });
}

bool isDead(const SceneObject& object)
{
    return std::ranges::any_of(object.getAll<Component>(), [](const Ref<Component>& component) {
        const FieldInfo* field = component->type().field("isDead");
        return field && field->ops->print(field->in(component.get())) == "true";
    });
}

// The creature or machine that a foe belongs to: a foe may be a part of one, such as a turret's gun.
const SceneObject& wholeOf(const SceneObject& foe)
{
    for (const SceneObject* part = &foe; part; part = part->parent().get())
        if (part->hasTag("Enemy") || part->hasTag("Creature"))
            return *part;
    return foe;
}

// Nothing solid stands between the player's eye and that point of the foe, or of what it belongs to.
bool inClearView(SceneObject& foe, Vec3 point)
{
    const auto hit = Physics::linecast(Gaze::eye(), point, LayerMask::rays, Triggers::ignore);
    return !hit || hit->object().isWithin(wholeOf(foe));
}

// A shot at that point strikes the foe, or what it belongs to, before anything else.
bool strikes(SceneObject& foe, Vec3 point)
{
    const Vec3 eye = Gaze::eye();
    const auto hit =
        Physics::raycastFor("gotHit", 1.f, {eye, point - eye}, infinity, LayerMask::rays & ~LayerMask::of({"Player"}));
    return hit && hit->object().isWithin(wholeOf(foe));
}

// Its middle, or else the middle of a part of it that shows over or beside the cover, upper parts first: where a
// person aims. Aimed at the edge of what shows, a shot that strays a little strikes the cover.
std::optional<Vec3> clearMark(SceneObject& foe)
{
    const Vec3 middle = Target(foe).center();
    if (inClearView(foe, middle))
        return middle;
    const Vec3 flatSide = cross(Vec3::up, middle - Gaze::eye());
    const Vec3 side = flatSide.length() > 1e-4f ? flatSide.normalized() : Vec3{};
    constexpr float reach = 1, spacing = 0.1f;
    for (const Vec3 way : {Vec3::up, side, -side}) {
        if (way == Vec3{})
            continue;
        std::optional<float> from;
        float to = 0;
        for (float along = spacing; along < reach + spacing / 2; along += spacing) {
            if (strikes(foe, middle + way * along)) {
                from = from.value_or(along);
                to = along;
            } else if (from) {
                break;
            }
        }
        if (from)
            return middle + way * ((*from + to) / 2);
    }
    return std::nullopt;
}

bool inClearView(SceneObject& foe)
{
    return clearMark(foe).has_value();
}

// With `seen`, one in clear view comes before a nearer one behind cover.
Ref<SceneObject> nearestLiving(const std::string& selector, bool seen = false)
{
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& object : objectsNamed(selector)) {
        if (isDead(*object))
            continue;
        if (!seen || inClearView(*object))
            return object;
        if (!nearest)
            nearest = object;
    }
    return nearest;
}

// Closes in on a foe that is too far away. Without a body of its own, as in a turret, the player stays put.
void keepDistance(Legs& legs, Vec3 way, float range, bool strafes)
{
    const Ref<SceneObject> fighter = player();
    if (!fighter || !fighter->get<CharacterController>())
        return;
    if (way.flat().length() > range)
        legs.walk(fighter->position(), way.flat());
    else if (strafes)
        legs.head(cross(Vec3::up, way) * sign(repeat(Time::realNow(), 2 * strafeSeconds) - strafeSeconds));
    else
        legs.stand();
}

// A person's aim: each pull of the trigger goes somewhere in a cone of this many degrees around the mark, more often
// near it than at the rim. A fight's draws follow from the seed and from how many fights the journey has begun, so that
// a fight broken into short bouts does not repeat its first few shots in each.
class Wobble {
public:
    Wobble(float degrees, unsigned seed, unsigned round) : degrees(degrees)
    {
        std::seed_seq seeds{seed, round};
        dice.seed(seeds);
        redraw();
    }

    Vec3 apply(Vec3 way) const
    {
        const Vec3 flatRight = cross(Vec3::up, way);
        if (offset == Vec2{} || flatRight.length() < 1e-4f)
            return way;
        const Vec3 right = flatRight.normalized();
        const Vec3 up = cross(way, right).normalized();
        return way + (right * offset.x + up * offset.y) * way.length();
    }

    void redraw()
    {
        if (degrees <= 0)
            return;
        std::uniform_real_distribution<float> unit(0, 1);
        const float turn = unit(dice) * 2 * pi;
        const float size = std::tan(degrees * degToRad * unit(dice));
        offset = Vec2{std::cos(turn), std::sin(turn)} * size;
    }

    // In degrees: how near the view must come to an aim before the trigger goes down, so that the shot lands where it
    // was aimed rather than on the way there from the last one.
    float tolerance() const { return degrees > 0 ? std::min(firingTolerance, degrees * aimedShare) : firingTolerance; }

private:
    float degrees;
    std::mt19937 dice;
    Vec2 offset;
};

void fight(Journey& journey, Words& words)
{
    Limits limits(journey, words, fightTimeout);
    const float range = words.option("within").value_or(fightingRange);
    const float pull = words.option("charge").value_or(triggerSeconds);
    const bool strafes = words.flag("strafing");
    Wobble wobble(words.option("spread").value_or(0),
                  static_cast<unsigned>(words.option("seed").value_or(static_cast<float>(journey.options.seed))),
                  journey.fightsBegun++);
    const bool seen = words.flag("seen");
    const bool all = words.accept("all");
    const std::string selector = words.take();
    Ref<SceneObject> foe = nearestLiving(selector, seen);
    if (!foe && !all)
        throw Missing(fmt::format("there is no living '{}'", selector));

    Gaze gaze(journey);
    Legs legs(journey.hands);
    float pulledAt = -infinity;
    bool firing = false;
    const auto setFiring = [&](bool on) {
        if (std::exchange(firing, on) != on)
            journey.hands.set("Shoot", on);
    };
    const auto steer = [&] {
        const auto standing = [&] { return foe && foe->isActive() && !isDead(*foe); };
        if (!standing())
            foe = all ? nearestLiving(selector, seen) : nullptr;
        if (!foe) {
            setFiring(false);
            legs.stand();
            journey.hands.look({});
            return true;
        }
        // Past cover a person aims at the part that shows rather than into the cover; with `seen`, at nothing while
        // all of it is hidden.
        const std::optional<Vec3> mark = clearMark(*foe);
        const Vec3 way = mark.value_or(Target(*foe).center()) - Gaze::eye();
        const bool onTarget = gaze.steerTowards(wobble.apply(way)) < wobble.tolerance() && (!seen || mark);
        // Cover that hides all of it is walked round, as a person steps out to get a shot.
        keepDistance(legs, way, seen && !mark ? 0 : range, strafes);
        if (onTarget && !firing && Time::realNow() - pulledAt > pull + triggerSeconds / 2)
            pulledAt = Time::realNow();
        // The gun fires a frame or more after the trigger goes down, so the next shot's aim is drawn only once it is
        // let go: drawn as it goes down, the view would swing away from the aim while the shot is under way.
        const bool pulling = Time::realNow() - pulledAt < pull;
        if (firing && !pulling)
            wobble.redraw();
        setFiring(pulling);
        return false;
    };
    limits.run(steer, [&] { return foe->path() + " is still alive"; });
    setFiring(false);
}

// The frame after lets the game see that everything was let go.
template <void (*verb)(Journey&, Words&)>
void thenRest(Journey& journey, Words& words)
{
    verb(journey, words);
    journey.frame();
}

const Register<Verb> verbs{{"aim", thenRest<aim>},
                           {"walk", thenRest<walk>},
                           {"seek", thenRest<seek>},
                           {"jump", thenRest<jump>},
                           {"fight", thenRest<fight>}};

} // namespace
} // namespace dev
