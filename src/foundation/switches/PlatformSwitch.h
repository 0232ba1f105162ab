#pragma once

#include "game.h"

// The flags by which content differs between platforms. A build consults only the flag of its own device, which is
// m_HideOnPC on a desktop and m_HideOnAndroid on a phone, and the split-screen flag.
class PlatformSwitch : public Component {
public:
    // What becomes of whatever is switched off.
    bool m_Disable = true;
    bool m_Destroy = false;

    bool m_HideOnIOS = false;
    bool m_HideOnAndroid = false;
    bool m_HideOnShield = false;
    bool m_HideOnPC = false;
    bool m_HideOnWebPlayer = false;
    bool m_HideOnConsole = false;
    bool m_HideOnPS4 = false;
    bool m_HideOnXB1 = false;
    bool m_HideOnWiiU = false;
    bool m_HideOnSplitScreen = false;
    bool m_HideOnPerfLow = false;
    bool m_HideOnPerfStandard = false;
    bool m_HideOnPerfHigh = false;
    bool m_HideOnPerfUltra = false;

    static void describe(Type<PlatformSwitch>& type);

protected:
    bool hidesOnThisDevice() const;
    // False when there is no such function, or it throws.
    bool hidesOnSplitScreen(const std::function<bool()>& isInSplitScreenMode) const;
};
