#pragma once

#include "space/system/Destination.h"

class flightPlanetTrigger;
class planetIcon;
class starmapManager;
class starmapShip;

// The planets and the station of the ship's system as they stand around the sun, to be flown into.
class flightPlanetsManager : public Component {
public:
    struct flightPlanet {
        // Carries the planet and the station round the sun.
        Ref<SceneObject> planetParent;
        Ref<flightPlanetTrigger> planet;
        Ref<SceneObject> planetStation;
        Ref<flightPlanetTrigger> station;
        // Either may be none.
        Ref<planetIcon> iconPlanet;
        Ref<planetIcon> iconStation;
        Asset<Material> ground;
        Asset<Material> wall;

        Destination info;
        // Whether the system has this orbit.
        bool active = false;

        static void describe(Type<flightPlanet>& type);
    };

    // One for each of the three orbits.
    std::vector<flightPlanet> planets;
    Ref<starmapShip> ship;
    Ref<starmapManager> starmap;
    Template explosionParticle;
    Ref<SceneObject> explosionPos;

    void setPlanetRotation(int planetNum, const Orbit& orbit, const std::string& sysName);
    void setPlanetColors();
    void clearPlanets();
    void clearAllPlanetUI();
    // Lands there just as the solar system page does. At a planet that the story still locks, the ship flies on.
    void setArrivedPlanet(int num, bool isStation);
    void hitSun();

    static void describe(Type<flightPlanetsManager>& type);

private:
    Routine crash();
    Routine doExplosions(int count);

    std::string systemName;
};

// The volume round a planet, the station or the sun, in which a flight ends.
class flightPlanetTrigger : public Component {
public:
    bool isStation = false;
    bool isSun = false;
    Ref<flightPlanetsManager> flight;
    int pNum = -1;

    static void describe(Type<flightPlanetTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
