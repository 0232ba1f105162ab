#include "engine/physics/ControllerMove.h"

namespace engine {
namespace {

constexpr float leastSkin = 0.005f;
constexpr float negligible = 1e-5f;
// Overlaps up to this depth are rounding, and are left alone.
constexpr float overlapSlack = 2e-3f;
constexpr int mostSlides = 12;
constexpr int mostEscapes = 6;
constexpr int mostStretches = 32;
// A surface whose normal points down at least this much is a ceiling.
constexpr float ceiling = -0.5f;

Convex withSkin(const Proxy& proxy, float skin)
{
    Convex capsule = proxy.shape.convex();
    capsule.radius += skin;
    return capsule;
}

// What is left of a motion along a surface, leaning away from it a little so that rounding cannot catch on it.
Vec3 slideAlong(Vec3 motion, Vec3 normal)
{
    return motion - normal * (std::min(dot(motion, normal), 0.f) * 1.0001f);
}

} // namespace

ControllerMove::ControllerMove(const CollisionWorld& world, const Proxy& proxy, const CharacterController& controller,
                               float footing, NearbyTriangles& nearby)
    : self(proxy), skin(std::max(controller.skinWidth, leastSkin)), radius(proxy.shape.form().size.x + skin),
      stepHeight(std::max(controller.stepHeight, 0.f)),
      flattestWall(std::cos(clamp(controller.slopeLimit, 0, 85) * degToRad) - 1e-3f),
      foot(proxy.shape.position().withY(proxy.shape.bounds().min.y - skin)), groundLevel(foot.y + footing),
      sweeper(
          world, withSkin(proxy, skin), Proxy::solids,
          [&world, &proxy](const Proxy& other) { return world.blocks(proxy, other); }, nearby, proxy.id),
      result{.below = controller.isGrounded()}
{}

ControllerMove::Result ControllerMove::run(Vec3 offset)
{
    // A long move is made in stretches, so that it follows the ground as many short ones would.
    const int stretches = clampInt(ceilToInt(offset.flat().length() / radius), 1, mostStretches);
    const Vec3 stretch = offset / static_cast<float>(stretches);
    const float stride = stretch.flat().length();
    const float steepestDrop = stride * std::sqrt(1 - flattestWall * flattestWall) / flattestWall;
    sweeper.expect(lowest(stretch, Vec3::zero) + Vec3::down * stepHeight, highest(stretch, Vec3::up * stride));

    escapeSolids();
    escapeControllers();
    result.escape = result.offset;

    for (int i = 0; i < stretches; ++i) {
        const bool wasGrounded = std::exchange(result.below, false);
        const float startHeight = result.offset.y;
        if (stretch.y > 0)
            rise(stretch.y);
        if (!wasGrounded || stretch.y > 0)
            groundLevel = lowestPoint().y;
        walk(stretch.flat());
        if (stretch.y != 0)
            result.below = false;
        if (stretch.y < 0) {
            const float climbed = result.offset.y - startHeight;
            descend(-stretch.y);
            if (wasGrounded && !result.below)
                keepToGround(climbed + steepestDrop + stepHeight);
        }
    }
    // A round foot that rests on the edge of something beside it stands that high, but may step from there no higher
    // than it could from the ground; else a controller that may not step climbs any wall below its middle.
    result.footing = result.below ? clamp(groundLevel - lowestPoint().y, 0, std::min(radius, stepHeight)) : 0;
    return std::move(result);
}

// Goes as far as it can, and leaves in `motion` what it could not go.
std::optional<SweepHit> ControllerMove::advance(Vec3& motion, float ignoredDepth)
{
    if (motion.lengthSquared() < negligible * negligible)
        return std::nullopt;
    const auto touch = sweeper.sweep(result.offset, motion, ignoredDepth);
    const Vec3 gone = motion * (touch ? touch->share : 1);
    result.offset += gone;
    motion -= gone;
    return touch;
}

// Deepest first. The way out is swept, so that a closing door cannot press it through the floor.
// Rigid bodies are left to get out of its way themselves.
void ControllerMove::escapeSolids()
{
    const float startHeight = result.offset.y;
    for (int i = 0; i < mostEscapes; ++i) {
        std::vector<SweepHit> overlaps = sweeper.overlaps(result.offset, overlapSlack);
        std::erase_if(overlaps,
                      [](const SweepHit& touch) { return touch.proxy->isController || touch.proxy->isDynamic; });
        if (overlaps.empty())
            break;
        const SweepHit& deepest = *std::ranges::max_element(overlaps, {}, &SweepHit::depth);
        Vec3 push = (isWalkable(deepest.normal) ? Vec3::up / deepest.normal.y : deepest.normal) * deepest.depth;
        if (const auto touch = advance(push, skin)) {
            push = slideAlong(push, touch->normal);
            advance(push, skin);
        }
    }
    groundLevel += result.offset.y - startHeight;
}

// Controllers part sideways, over a few moves.
void ControllerMove::escapeControllers()
{
    constexpr float goldenAngle = 137.5f;
    Vec3 push;
    for (const SweepHit& touch : sweeper.overlaps(result.offset, skin)) {
        if (!touch.proxy->isController)
            continue;
        Vec3 away = (lowestPoint() - touch.proxy->shape.position()).flat().normalized();
        if (away == Vec3::zero)
            away = Quat::angleAxis(goldenAngle * static_cast<float>(self.id % 360), Vec3::up) * Vec3::forward;
        push += away * touch.depth;
    }
    push = clampLength(push, radius / 4);
    if (const auto touch = advance(push, skin)) {
        push = slideAlong(push, touch->normal);
        advance(push, skin);
    }
}

void ControllerMove::rise(float height)
{
    Vec3 motion = Vec3::up * height;
    for (int i = 0; i < mostSlides && motion.y > 0; ++i) {
        const auto touch = advance(motion);
        if (!touch)
            return;
        note(*touch, Vec3::up);
        if (touch->normal.y <= ceiling) {
            result.above = true;
            return;
        }
        result.beside = true;
        motion = slideAlong(motion, touch->normal);
    }
}

// Keeps its pace over the map on walkable slopes. Anything steeper is a wall, unless it is a step.
void ControllerMove::walk(Vec3 way)
{
    const Vec3 wanted = way;
    // Points up the slope it is climbing, by the height gained for each unit.
    Vec3 gradient;
    for (int i = 0; i < mostSlides && dot(way, wanted) > 0; ++i) {
        Vec3 motion = way.withY(std::max(dot(way, gradient), 0.f));
        const auto touch = advance(motion);
        if (!touch)
            return;
        way = motion.flat();
        const Vec3 normal = touch->normal;
        if (isWalkable(normal)) {
            gradient = normal.flat() * (-1.0001f / normal.y);
            standOn(*touch);
            note(*touch, wanted);
        } else if (touch->point.y <= groundLevel + stepHeight + overlapSlack && stepUp(way)) {
            gradient = {};
        } else {
            result.beside = true;
            note(*touch, wanted);
            // Under an overhang, climbing leads into it too.
            const Vec3 climb = motion.y > 0 ? gradient * std::min(normal.y, 0.f) : Vec3::zero;
            way = slideAlong(way, (normal.flat() + climb).normalized());
        }
    }
}

// Up, a little way on, and down again; undone unless that ends on something low enough to stand on.
bool ControllerMove::stepUp(Vec3& way)
{
    const Vec3 start = result.offset;
    const float highestStep = groundLevel + stepHeight + overlapSlack;
    Vec3 lift = Vec3::up * std::max(highestStep - lowestPoint().y, 0.f);
    advance(lift);
    Vec3 onward = clampLength(way, radius / 4);
    advance(onward);
    const Vec3 gained = (result.offset - start).flat();
    Vec3 drop = Vec3::down * (result.offset.y - start.y);
    const auto landing = advance(drop);

    if (gained.length() < 10 * negligible || !landing || landing->point.y > highestStep || !givesFooting(*landing)) {
        result.offset = start;
        return false;
    }
    way -= gained;
    standOn(*landing);
    return true;
}

// Slides down what is too steep to stand on, unless it is wedged in.
void ControllerMove::descend(float depth)
{
    Vec3 motion = Vec3::down * depth;
    Vec3 lastNormal;
    for (int i = 0; i < mostSlides; ++i) {
        auto touch = advance(motion);
        if (!touch)
            return;
        // An edge higher than it may step from where it stood is something it leans on, not ground.
        const bool onItsSide = !isWalkable(touch->normal) && touch->point.y > groundLevel + stepHeight + overlapSlack;
        if (onItsSide || !givesFooting(*touch)) {
            motion = slideAlong(motion, touch->normal);
            if (dot(motion, lastNormal) < 0) {
                const Vec3 crease = cross(lastNormal, touch->normal).normalized();
                motion = crease * dot(motion, crease);
            }
            lastNormal = touch->normal;
            const bool wedged = i == mostSlides - 1 || -motion.y <= motion.length() * 0.5f;
            if (!wedged) {
                result.beside = true;
                note(*touch, Vec3::down);
                continue;
            }
        }
        standOn(*touch);
        // An edge or a crevice that holds it is reported as level ground: to the game, it is not a steep slope.
        if (!isWalkable(touch->normal))
            touch->normal = Vec3::up;
        return note(*touch, Vec3::down);
    }
}

// Follows ground that falls away faster than it sinks, down slopes and stairs, but not over the edge of a drop.
void ControllerMove::keepToGround(float reach)
{
    auto touch = sweeper.sweep(result.offset, Vec3::down * reach);
    if (!touch)
        return;
    const Vec3 drop = Vec3::down * (reach * touch->share);
    if (!isWalkable(touch->normal)) {
        if (!givesFooting(*touch) || !sweeper.raycast({lowestPoint() + drop, Vec3::down}, stepHeight))
            return;
        touch->normal = Vec3::up;
    }
    result.offset += drop;
    standOn(*touch);
    note(*touch, Vec3::down);
}

// The round foot meets an edge at any angle; what counts there is the surface just behind the edge.
bool ControllerMove::givesFooting(const SweepHit& touch) const
{
    constexpr float inset = 0.01f;
    constexpr float clearance = 0.05f;
    if (isWalkable(touch.normal))
        return true;
    if (touch.normal.y < 0.02f)
        return false;
    const Vec3 behind = touch.point - touch.normal.flat().normalized() * inset;
    const auto surface = sweeper.raycast({behind + Vec3::up * clearance, Vec3::down}, 2 * clearance);
    return surface && isWalkable(surface->normal) && surface->distance < clearance + 2 * inset;
}

void ControllerMove::standOn(const SweepHit& touch)
{
    result.below = true;
    groundLevel = touch.point.y;
}

// A surface that is met several times is reported once, as it was met last.
void ControllerMove::note(const SweepHit& touch, Vec3 motion)
{
    std::erase_if(result.contacts, [&](const Contact& known) {
        return known.proxy == touch.proxy->id && dot(known.hit.normal, touch.normal) > 0.99f;
    });
    result.contacts.push_back(
        {touch.proxy->id, {touch.proxy->collider, touch.point, touch.normal, motion.normalized()}});
}

} // namespace engine
