#pragma once

#include "foundation/switches/PlatformSwitch.h"

// Puts another object in the place of its own, on a flagged device or in split-screen mode.
class DisableSceneObject : public PlatformSwitch {
public:
    // A split-screen game installs it.
    static inline std::function<bool()> m_IsInSplitScreenMode;

    bool m_HideOnTVOS = false;
    bool m_HideOnSwitch = false;
    bool m_HideOnWindows10 = false;
    bool m_HideOnVR = false;
    bool m_HideOnPSVR = false;
    bool m_HideOnOculusVR = false;
    bool m_HideOnSteamVR = false;
    Ref<SceneObject> m_AlternateObject;

    bool ShouldHideOnSplitScreen() const { return hidesOnSplitScreen(m_IsInSplitScreenMode); }
    void HideOrDestroyObject();

    static void describe(Type<DisableSceneObject>& type);

private:
    void onEnable() override;
};
