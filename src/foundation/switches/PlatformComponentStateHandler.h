#pragma once

#include "foundation/switches/PlatformSwitch.h"

// Chooses between two lists of components. The alternates are used only on a flagged device in split-screen mode.
class PlatformComponentStateHandler : public PlatformSwitch {
public:
    // A split-screen game installs it.
    static inline std::function<bool()> m_IsInSplitScreenMode;

    std::vector<Ref<Component>> m_PrimaryComponents;
    std::vector<Ref<Component>> m_AlternateComponents;

    bool ShouldHideOnSplitScreen() const { return hidesOnSplitScreen(m_IsInSplitScreenMode); }
    void DisableAndSwitchToAlternateComponents();
    void EnableAlternateComponents();
    void DisableOrDestroyPrimaryComponents() { switchOff(m_PrimaryComponents); }
    void DisableOrDestroyAlternateComponents() { switchOff(m_AlternateComponents); }

    static void describe(Type<PlatformComponentStateHandler>& type);

private:
    void onEnable() override;
    void switchOff(std::vector<Ref<Component>>& components);
};
