#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

static NavigationState* running = nullptr;

NavigationState& navigation()
{
    if (!running)
        throwNone(typeid(NavigationSystem));
    return *running;
}

NavigationSystem::NavigationSystem() : state(std::make_unique<NavigationState>())
{
    running = state.get();
}

NavigationSystem::~NavigationSystem()
{
    running = nullptr;
}

void NavigationSystem::update()
{
    auto& agents = state->agents;
    state->mesh.beginFrame();
    std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent; });
    if (agents.empty())
        return;
    for (const Ref<NavAgent>& agent : agents)
        if (agent->isActiveAndEnabled() && Time::delta() > 0)
            agent->walk(Time::delta());

    // An agent that is switched off will want its first path at once, so each in turn has its surroundings built.
    const SceneObject& next = agents[static_cast<std::size_t>(Time::frame()) % agents.size()]->object();
    if (next.isActive())
        state->mesh.prepareAround(next.position());
}

} // namespace engine
