#pragma once

#include "game.h"

class planetManager;

// Lies over a planet or the station of the solar system page and names it. In controller mode the focus selects
// and a press lands; a pointer selects as it does on the model itself.
class planetButton : public Component {
public:
    Ref<Text> label;

    void setPlanetTarget(planetManager& ring, Ref<SceneObject> model, const std::string& name);
    void setInitial();
    void pressedButton();

    static void describe(Type<planetButton>& type);

private:
    void lateUpdate() override { followTarget(); }
    void onSelect() override;
    void onDeselect() override;
    void onPointerDown(const PointerEvent&) override;

    void followTarget();
    void placeLabel(Vec2 here);
    void selectTarget();

    Ref<SceneObject> target;
    Ref<planetManager> targetManager;
    // Where the label hangs below the planet, in the button's own units.
    Vec2 below;
};
