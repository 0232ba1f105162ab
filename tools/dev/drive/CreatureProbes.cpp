#include "creatures/health/enemyHealth.h"
#include "creatures/movers/fishBehaviour.h"
#include "dev/drive/Journey.h"
#include "engine/physics/Physics.h"

namespace dev {
namespace {

// "none", or the first living creature that has no terrain below it. A fish is left out: it keeps its own depth, and
// strays from its shoal out past the edge of the sea bed that has grown.
std::string creatureFault(Journey&, Words&)
{
    const LayerMask ground = LayerMask::of({"Terrain"});
    for (const Ref<enemyHealth>& creature : Scenes::findAll<enemyHealth>()) {
        const Vec3 at = creature->object().position();
        if (!creature->isDead && !creature->get<fishBehaviour>() &&
            !Physics::raycast({at, Vec3::down}, infinity, ground))
            return fmt::format("{} is off the ground at {}", creature->object().name(), toText(at));
    }
    return "none";
}

const Register<Probe> probes{{"creaturefault", creatureFault}};

} // namespace
} // namespace dev
