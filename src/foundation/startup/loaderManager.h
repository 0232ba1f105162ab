#pragma once

#include "game.h"

// The first scene's only job: name the build and go on to the menu.
class loaderManager : public Component {
public:
    Ref<SceneObject> privacyPolicyUI;

    void LoadGame();
    void ManagedPrivacyPolicy(int check);

    static void describe(Type<loaderManager>& type);

private:
    void onStart() override;
};
