/*
 * Spawns at most one template as a child when created, then on start destroys every child except
 * that one. The reference m_Instance links the two steps, so it must be set before onStart runs.
 */
#include "foundation/templates/VRXNestedTemplate.h"

#include "foundation/extensions/TransformExtensions.h"

static const Registered<VRXNestedTemplate> registered;

void VRXNestedTemplate::describe(Type<VRXNestedTemplate>& type)
{
    type.field("m_SpawnChance", &VRXNestedTemplate::m_SpawnChance)
        .field("m_Templates", &VRXNestedTemplate::m_Templates)
        .field("m_Guid", &VRXNestedTemplate::m_Guid)
        .state("m_Instance", &VRXNestedTemplate::m_Instance);
}

Template VRXNestedTemplate::ChooseRandomTemplate() const
{
    // With a chance of 0.25, a drawn 0.6 gives nothing and a drawn 0.1 goes on to choose a
    // template.
    if (m_Templates.empty() || m_SpawnChance < Random::value())
        return {};
    return m_Templates[Random::range(0, countOf(m_Templates))];
}

void VRXNestedTemplate::onCreate()
{
    // Cleared first, so that a miss leaves no instance and onStart then removes all children.
    m_Instance = nullptr;
    if (const Template chosen = ChooseRandomTemplate()) {
        m_Instance = instantiateUnder(*chosen, object());
        TransformExtensions::ResetLocalPositionScaleRotation(*m_Instance);
        m_Instance->setActive(true);
    }
}

void VRXNestedTemplate::onStart()
{
    // Counts down, so that removing a child cannot shift those still to be visited.
    for (int i = object().childCount() - 1; i >= 0; --i) {
        SceneObject& child = object().child(i);
        if (&child == m_Instance.get())
            continue;
        Log::error("NestedTemplate [ {} ] has been serialized with a child object [ {} ]!", object().name(),
                   child.name());
        child.destroy();
    }
}
