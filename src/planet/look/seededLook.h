#pragma once

#include "game.h"

// Lets the planet's seed decide how a piece of scenery looks, without a draw from the game's generator. All that share
// a `topic` decide alike, so one planet has one kind of forest and the next another.
class seededLook : public Component {
public:
    std::string topic;
    // One becomes the object's mesh.
    std::vector<Asset<Mesh>> meshes;
    // One is activated.
    std::vector<Ref<SceneObject>> choices;
    // The object is turned by up to this many degrees to either side.
    float yaw = 0;

    static void describe(Type<seededLook>& type);

private:
    void onCreate() override;
};

// Sets the height of the sun that it is on, the strength of the ambient light, the stars and the hue of the fog by
// the time of day.
class daylightLook : public Component {
public:
    struct Hour {
        // Degrees above the horizon.
        float elevation = 35;
        float ambientIntensity = 1;
        float stars = 0;
        // A pale fog that is only darkened looks like mud.
        Color fogTint = Color::white;
        // Activated at this hour.
        Ref<SceneObject> shown;

        static void describe(Type<Hour>& type);
    };

    Hour day, sunset, night;

    static void describe(Type<daylightLook>& type);

private:
    void onStart() override;
};
