/*
 * Answers the two questions on which the derived switches base their choice: whether this device
 * is flagged, and whether split-screen mode calls for hiding. It only reads flags and changes
 * nothing; acting on the answers is left to the derived classes.
 */
#include "foundation/switches/PlatformSwitch.h"

#include "engine/host/Application.h"

void PlatformSwitch::describe(Type<PlatformSwitch>& type)
{
    type.field("m_Disable", &PlatformSwitch::m_Disable)
        .field("m_Destroy", &PlatformSwitch::m_Destroy)
        .field("m_HideOnIOS", &PlatformSwitch::m_HideOnIOS)
        .field("m_HideOnAndroid", &PlatformSwitch::m_HideOnAndroid)
        .field("m_HideOnShield", &PlatformSwitch::m_HideOnShield)
        .field("m_HideOnPC", &PlatformSwitch::m_HideOnPC)
        .field("m_HideOnWebPlayer", &PlatformSwitch::m_HideOnWebPlayer)
        .field("m_HideOnConsole", &PlatformSwitch::m_HideOnConsole)
        .field("m_HideOnPS4", &PlatformSwitch::m_HideOnPS4)
        .field("m_HideOnXB1", &PlatformSwitch::m_HideOnXB1)
        .field("m_HideOnWiiU", &PlatformSwitch::m_HideOnWiiU)
        .field("m_HideOnSplitScreen", &PlatformSwitch::m_HideOnSplitScreen)
        .field("m_HideOnPerfLow", &PlatformSwitch::m_HideOnPerfLow)
        .field("m_HideOnPerfStandard", &PlatformSwitch::m_HideOnPerfStandard)
        .field("m_HideOnPerfHigh", &PlatformSwitch::m_HideOnPerfHigh)
        .field("m_HideOnPerfUltra", &PlatformSwitch::m_HideOnPerfUltra);
}

bool PlatformSwitch::hidesOnThisDevice() const
{
    // Any device other than a desktop is judged by m_HideOnAndroid.
    return Application::device() == Application::Device::desktop ? m_HideOnPC : m_HideOnAndroid;
}

bool PlatformSwitch::hidesOnSplitScreen(const std::function<bool()>& isInSplitScreenMode) const
{
    try {
        // The order matters: the flag is tested first, so an unflagged object never runs the
        // function, and an empty function is ruled out before the call, which would otherwise
        // throw std::bad_function_call.
        return m_HideOnSplitScreen && isInSplitScreenMode && isInSplitScreenMode();
    } catch (const std::exception&) {
        return false;
    }
}
