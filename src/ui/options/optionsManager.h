#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The options screen, and the current settings, which everything reads directly. A checkbox is 0 or 1.
class optionsManager : public ComponentSingleton<optionsManager> {
public:
    static Ref<optionsManager> options() { return Instance(); }

    static inline float musicValue = 0;
    static inline float sfxValue = 0;
    static inline float viewValue = 0;
    static inline float aimXValue = 0;
    static inline float aimYValue = 0;
    static inline float moveValue = 0;
    static inline float opacValue = 0;
    static inline int shadowValue = 0;
    static inline int bloomValue = 0;
    static inline int cinematicValue = 0;
    static inline int batterySaverValue = 0;
    static inline int targetValue = 0;
    static inline int invertValue = 0;
    static inline int fullscreenValue = 0;
    static inline int vibrationValue = 0;
    static inline int invertShipValue = 0;
    static inline int headBobValue = 0;
    static inline int mouseSmoothValue = 0;

    void turnOnOptions();
};
