#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/health/enemyHealth.h"
#include "creatures/movers/fishBehaviour.h"
#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace dev {
namespace {

// "none", or the first living creature that has no terrain below it. A fish keeps its own depth and may stray from
// its shoal out past the edge of the sea bed that has grown, so one counts only when its home has no terrain below it
// either, or when it has gone further from home than its swims take it before it turns back.
std::string creatureFault(Journey&, Words&)
{
    constexpr float fishReach = 50;
    const LayerMask ground = LayerMask::of({"Terrain"});
    const auto overGround = [&](Vec3 at) { return Physics::raycast({at, Vec3::down}, infinity, ground).has_value(); };
    for (const Ref<enemyHealth>& creature : Scenes::findAll<enemyHealth>()) {
        const Vec3 at = creature->object().position();
        if (creature->isDead || overGround(at))
            continue;
        if (const Ref<fishBehaviour> fish = creature->get<fishBehaviour>();
            fish && overGround(fish->home()) && distance(at, fish->home()) <= fishReach)
            continue;
        return fmt::format("{} is off the ground at {}", creature->object().name(), toText(at));
    }
    return "none";
}

// What a shot along the middle of the view would stop at first, and how far off: "none" when nothing.
std::string shotStop(Journey&, Words&)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return "none";
    const SceneObject& eye = camera->object();
    const auto hit = Physics::raycastFor("gotHit", 1.f, {eye.position(), eye.forward()}, infinity,
                                         LayerMask::rays & ~LayerMask::of({"Player"}));
    return hit ? fmt::format("{} at {}", hit->object().path(), toText(hit->distance)) : "none";
}

// What drawn thing stands first between the main camera and a target's middle: the path of a volume that carries a
// mesh, trigger or not and whatever its layer, outside the target and the player; "none" when nothing. Shots see
// through some of what the eye does not, such as parts that take no hits yet.
std::string hiddenBy(Journey&, Words& words)
{
    const Target target(words.take());
    const Ref<Camera> camera = Camera::main();
    if (!camera || target.isGone())
        return "none";
    const Vec3 eye = camera->object().position();
    const Vec3 toward = target.center() - eye;
    const Ref<SceneObject> self = target.object();
    const auto drawn = [&](const Collider& collider) {
        const SceneObject& object = collider.object();
        const Ref<MeshRenderer> mesh = object.get<MeshRenderer>();
        return mesh && mesh->isEnabled() && !(self && object.isWithin(*self));
    };
    const auto hit = Physics::raycast({eye, toward}, distance(eye, target.center()), drawn,
                                      LayerMask::all & ~LayerMask::of({"Player"}));
    return hit ? hit->object().path() : "none";
}

// Whether the main camera shows that point of the creature, with nothing solid between.
bool inView(SceneObject& creature, Vec3 point)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return false;
    const Vec3 onView = camera->worldToViewport(point);
    if (onView.z <= 0 || onView.x < 0 || onView.x > 1 || onView.y < 0 || onView.y > 1)
        return false;
    const auto hit = Physics::linecast(camera->object().position(), point, LayerMask::rays, Triggers::ignore);
    return !hit || hit->object().isWithin(creature);
}

// The ground creatures after the player, nearest first, each as "NAME at X,Z, D m, attacking, seen", or "none".
// "attacking" while it is in an attack and has her in its own sight; "seen" when the view shows its middle or its head.
std::string engaged(Journey&, Words&)
{
    const Ref<SceneObject> hunted = player();
    if (!hunted)
        return "none";
    const auto state = [](const basicGroundEnemy& creature, const char* name) {
        const FieldInfo* field = creature.type().field(name);
        return field && field->ops->print(field->in(&creature)) == "true";
    };
    std::vector<std::pair<float, std::string>> found;
    for (const Ref<basicGroundEnemy>& creature : Scenes::findAll<basicGroundEnemy>()) {
        if (creature->isDead || !creature->isAggro || creature->getAggroObject() != hunted)
            continue;
        SceneObject& body = creature->object();
        const Vec3 middle = Target(body).center();
        const bool seen = inView(body, middle) || inView(body, middle + Vec3::up * 0.6f);
        const bool attacks = state(*creature, "isAttacking") && state(*creature, "targetVisible");
        const float away = distance(body.position(), hunted->position());
        found.emplace_back(away, fmt::format("{} at {},{}, {} m{}, {}", body.name(), toText(body.position().x),
                                             toText(body.position().z), toText(away), attacks ? ", attacking" : "",
                                             seen ? "seen" : "unseen"));
    }
    if (found.empty())
        return "none";
    std::ranges::sort(found);
    std::string list;
    for (const auto& [away, line] : found)
        list += (list.empty() ? "" : "; ") + line;
    return list;
}

// How many degrees a target's middle is off the middle of the view.
std::string offView(Journey&, Words& words)
{
    const Target target(words.take());
    const Ref<Camera> camera = Camera::main();
    if (!camera || target.isGone())
        return "none";
    const SceneObject& eye = camera->object();
    return toText(angleBetween(eye.forward(), target.center() - eye.position()));
}

// Whether the picture shows a target's middle, with nothing solid before it. A part of a creature is seen through the
// rest of that creature.
std::string pictured(Journey&, Words& words)
{
    const Target target(words.take());
    Ref<SceneObject> body = target.object();
    if (!body || target.isGone())
        return printValue(false);
    for (Ref<SceneObject> above = body; above; above = above->parent())
        if (above->get<basicGroundEnemy>())
            body = above;
    return printValue(inView(*body, target.center()));
}

const Register<Probe> probes{{"creaturefault", creatureFault},
                             {"shotstop", shotStop},
                             {"hiddenby", hiddenBy},
                             {"engaged", engaged},
                             {"offview", offView},
                             {"pictured", pictured}};

} // namespace
} // namespace dev
