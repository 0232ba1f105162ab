#pragma once

#include "game.h"

// The screen that asks for the storage permission before the training, on its button's object.
// A refusal only changes the message and costs one more press.
class AndroidPermissions : public Component {
public:
    enum class Permission { READ_EXTERNAL_STORAGE };

    Ref<Text> txt;
    Ref<Image> bg;
    Ref<Text> buttonText;
    Ref<Image> buttonImg;
    bool alreadyFailed = false;

    void PressedButton();
    void OnPermissionCallback(bool granted);

    static void describe(Type<AndroidPermissions>& type);

private:
    void update() override;

    Routine GrantPermission(Permission permission);
    void LoadGame();
    void deactivateUI();
};
