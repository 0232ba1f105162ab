#pragma once

#include "game.h"

class atmosphereManager;

// Keeps the objects that outlive scenes. The carried ones (player, HUD, pod) are shown or hidden to suit each scene;
// the persistent ones (the managers) always run.
class sceneObjectsManager : public Component {
public:
    static inline Ref<sceneObjectsManager> objManager;
    static inline bool m_DidLoadFromGameSceneInEditor = false;

    std::vector<Ref<SceneObject>> carryObjects;
    std::vector<Ref<SceneObject>> persistentObjects;
    // A scene in neither list leaves the carried objects as they are.
    std::vector<std::string> inactiveScenes;
    std::vector<std::string> activeScenes;
    Ref<atmosphereManager> atmos;

    void checkSceneState();
    void setObjectState(bool state);
    // Destroys everything it keeps, its holder and itself.
    void destroySelf();

    static void describe(Type<sceneObjectsManager>& type);

private:
    void onCreate() override;
    void onStart() override;

    Routine tintApproachPlanet();
};
