/*
 * Picks one of two component lists when enabled. The device flag and split-screen mode must both
 * hold for the alternates to take over; otherwise the alternates are switched off and the
 * primaries are left untouched. Both outcomes end in switchOff, which obeys the inherited
 * m_Disable and m_Destroy.
 */
#include "foundation/switches/PlatformComponentStateHandler.h"

static const Registered<PlatformComponentStateHandler> registered;

void PlatformComponentStateHandler::describe(Type<PlatformComponentStateHandler>& type)
{
    // The game is built for the desktop alone, so no scene switches components for another platform.
    type.unplaced(Unplaced::otherPlatform);
    using Self = PlatformComponentStateHandler;
    type.base<PlatformSwitch>()
        .field("m_PrimaryComponents", &Self::m_PrimaryComponents)
        .field("m_AlternateComponents", &Self::m_AlternateComponents)
        .message("DisableAndSwitchToAlternateComponents", &Self::DisableAndSwitchToAlternateComponents);
}

void PlatformComponentStateHandler::onEnable()
{
    if (hidesOnThisDevice() && ShouldHideOnSplitScreen())
        DisableAndSwitchToAlternateComponents();
    else
        DisableOrDestroyAlternateComponents();
}

void PlatformComponentStateHandler::DisableAndSwitchToAlternateComponents()
{
    // Enabling comes first, so a component that stands in both lists ends up switched off.
    EnableAlternateComponents();
    DisableOrDestroyPrimaryComponents();
}

void PlatformComponentStateHandler::EnableAlternateComponents()
{
    for (const Ref<Component>& component : m_AlternateComponents)
        if (component)
            component->setEnabled(true);
}

void PlatformComponentStateHandler::switchOff(std::vector<Ref<Component>>& components)
{
    // With neither flag set, the list is not even cleared of its empty references.
    if (!m_Disable && !m_Destroy)
        return;
    // Removes empty references from the member list itself, so the loop below can use each entry
    // without a test.
    std::erase(components, nullptr);
    for (const Ref<Component>& component : components) {
        if (m_Disable)
            component->setEnabled(false);
        if (m_Destroy)
            component->destroyComponent();
    }
}
