#include "creatures/health/enemyHealth.h"
#include "creatures/movers/fishBehaviour.h"
#include "dev/drive/Journey.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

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

const Register<Probe> probes{{"creaturefault", creatureFault}, {"shotstop", shotStop}};

} // namespace
} // namespace dev
