#pragma once

#include "space/system/Destination.h"

class solarsystemManager;

// One orbit ring of the solar system page, with its planet, perhaps the station, and a button over each.
class planetManager : public Component {
public:
    // Both are children of the ring.
    Ref<SceneObject> planet;
    Ref<SceneObject> station;
    Template planetButton;
    Ref<solarsystemManager> manager;

    const Destination& info() const { return record; }
    void getManager(Ref<solarsystemManager> sys) { manager = sys; }
    // `initial` makes its button the first focus of the page.
    void setPlanetInfo(const Destination& destination, bool initial);
    void setAsStation();
    void disableStation() { station->setActive(false); }
    void forceSelect();
    void destroyButtons();

    void selectedPlanet(Ref<SceneObject> model);
    void deselectedPlanet(Ref<SceneObject> model);
    void setPlanetAction();

    static void describe(Type<planetManager>& type);

private:
    void onDisable() override { destroyButtons(); }

    Routine createPlanetButton(bool initial);
    Routine createStationButton();
    Ref<SceneObject> createButton(Ref<SceneObject> target, const std::string& name);
    Routine delaySelect();

    Destination record;
    // These lie on the star map's canvas, so the ring has to remove them itself.
    Ref<SceneObject> tempPlanetButton;
    Ref<SceneObject> tempStationButton;
};
