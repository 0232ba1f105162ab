#pragma once

#include "game.h"

class podManager;

// The screen in the pod's cockpit: the planet's data on the way down, a saying at touchdown, and afterwards the
// take-off prompt, which wants two touches.
class screenManager : public Component {
public:
    struct saying {
        std::vector<std::string> lines;

        static void describe(Type<saying>& type);
    };

    Ref<Camera> cam;
    Ref<SceneObject> departText;
    Ref<TextMesh> planetName, planetPressure, planetTemp, sayingText;
    Ref<podManager> podM;
    std::vector<saying> sayings;
    // The glyphs that fill the gaps in the controller's prompt and question.
    Ref<SceneObject> topConsoleButton, bottomConsoleButton;

    bool playerHere = false;
    // The next touch takes off.
    bool setToConfirm = false;

    void doRaycastEvent(float dist);
    void touchedScreen();
    void playerArrived();
    void playerConfirm();
    void playerTookOff();
    void playerLeft();
    void doReset();
    void showSaying();

    static void describe(Type<screenManager>& type);

private:
    void onEnable() override;
    void update() override;

    Routine fillPlanetLinesSoon();
    void fillPlanetLines();
    void showPlanetLines(bool shown);
    void hidePrompt();
    void showGlyph(Ref<SceneObject> wanted);
};
