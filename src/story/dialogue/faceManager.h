#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Owns the cameras that film the speakers for the dialogue box. They run only while it talks.
class faceManager : public ComponentSingleton<faceManager> {
public:
    // May be none.
    static Ref<faceManager> faces() { return Instance(); }

    // Left out, they are the active cameras on and below this object.
    std::optional<std::vector<Ref<SceneObject>>> cameras;

    void enableFaces() { setCamerasActive(true); }
    void disableFaces() { setCamerasActive(false); }

    static void describe(Type<faceManager>& type);

private:
    void onStart() override;

    void setCamerasActive(bool active);
};

// Gives a face rig its manager if it has none, except on the star map.
class faceManagerHelper : public Component {
private:
    void onStart() override;
};

// Lets a character act its lines: its animator's "talking" holds while the dialogue box types under its face.
class lipSync : public Component {
public:
    Asset<Texture> face;
    // In the face rig: its camera, which is spared the work while somebody else speaks.
    Ref<Camera> camera;

    static void describe(Type<lipSync>& type);

private:
    void lateUpdate() override;

    bool talking = false;
};
