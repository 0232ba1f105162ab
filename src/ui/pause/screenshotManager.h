#pragma once

#include "game.h"

class mapManager;

// Screenshot mode: play goes on without the HUD until one picture is taken, by its button or Action, or the player
// cancels.
class screenshotManager : public Component {
public:
    static inline Ref<screenshotManager> manager;

    Ref<Image> pictureButton;
    // The minimap, which rests meanwhile; may be none.
    Ref<mapManager> map;
    // Everything that the mode shows, the button included.
    Ref<SceneObject> overlay;
    // Says for a moment where the picture went.
    Ref<Text> result;

    void startScreenshotMode();
    void setScreenshotState(bool state);
    Routine takePicture();
    // Whether the mode is on, or was left in this frame.
    static bool isInUse();

    static void describe(Type<screenshotManager>& type);

private:
    void onCreate() override;
    void update() override;

    void showControls(bool shown);
    Routine report(std::string text);

    bool inMode = false;
    std::int64_t lastChange = -1;
    RoutineHandle reporting;
};
