/*
 * Passes a rumble request on to the input only while the vibration option is 1.
 */
#include "player/camera/ControllerVibrationHelper.h"

#include "engine/input/Input.h"
#include "ui/options/optionsManager.h"

void ControllerVibrationHelper::DoVibration(float a_Strength, float a_Duration)
{
    if (optionsManager::vibrationValue == 1)
        Input::rumble(a_Strength, a_Duration);
}
