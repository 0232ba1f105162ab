#pragma once

// The one way to rumble the controller. Does nothing unless the vibration option is on.
class ControllerVibrationHelper {
public:
    // Strength 0..1, duration in seconds.
    static void DoVibration(float a_Strength, float a_Duration);
};
