/*
 * Takes the player from the storage permission screen to the training scene. The first press
 * starts GrantPermission, whose result goes to OnPermissionCallback: a grant is saved and loads
 * the scene, while a refusal sets alreadyFailed, which makes the next press load it without
 * another check.
 */
#include "platform/permissions/AndroidPermissions.h"

#include "engine/host/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<AndroidPermissions> registered;

// The system's dialog takes the focus, which opens the pause menu.
void unpause()
{
    if (const Ref<pauseManager> menu = pauseManager::manager())
        menu->setPauseState(false);
    // This runs without a pause menu too; update needs a scale above 0 to select the button again.
    Time::setScale(1);
}

} // namespace

void AndroidPermissions::describe(Type<AndroidPermissions>& type)
{
    type.field("txt", &AndroidPermissions::txt)
        .field("bg", &AndroidPermissions::bg)
        .field("buttonText", &AndroidPermissions::buttonText)
        .field("buttonImg", &AndroidPermissions::buttonImg)
        .state("alreadyFailed", &AndroidPermissions::alreadyFailed)
        .message("PressedButton", &AndroidPermissions::PressedButton);
}

// The pause menu takes the focus and does not give it back.
void AndroidPermissions::update()
{
    // A scale of 0 leaves the focus to the pause menu.
    if (Time::scale() > 0)
        get<Button>()->select();
}

void AndroidPermissions::PressedButton()
{
    if (alreadyFailed)
        return LoadGame();
    Log::info("Granting permission...");
    start(GrantPermission(Permission::READ_EXTERNAL_STORAGE));
}

Routine AndroidPermissions::GrantPermission(Permission)
{
    // The answer is the host's storage permission as it stands one frame after the press.
    co_await nextFrame();
    OnPermissionCallback(Application::hasStoragePermission());
}

void AndroidPermissions::OnPermissionCallback(bool granted)
{
    if (granted) {
        saveManager::SetInt("permissionsGranted", 1);
        LoadGame();
    } else {
        txt->text = "Permission was rejected. The game will not be able to save your content! Please go to Android "
                    "Settings and change permissions for the Quellium app.";
        alreadyFailed = true;
        unpause();
    }
}

void AndroidPermissions::LoadGame()
{
    deactivateUI();
    unpause();
    Scenes::load("training");
}

void AndroidPermissions::deactivateUI()
{
    txt->text.clear();
    buttonText->text.clear();
    bg->setEnabled(false);
    buttonImg->setEnabled(false);
}
