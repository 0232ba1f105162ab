/*
 * Both components share colorManager::cameraColor: sceneSky writes it when enabled, and
 * matchPlayerCamera copies it to its own camera at the start and, if asked, every frame.
 */
#include "player/camera/skyColors.h"

#include "engine/render/Camera.h"
#include "planet/climate/colorManager.h"
#include "player/controls/playerControls.h"

static const Registered<matchPlayerCamera, sceneSky> registered;

void matchPlayerCamera::describe(Type<matchPlayerCamera>& type)
{
    type.field("useUpdate", &matchPlayerCamera::useUpdate);
}

void matchPlayerCamera::update()
{
    if (useUpdate)
        match();
}

void matchPlayerCamera::match()
{
    if (const auto camera = get<Camera>())
        camera->background = colorManager::cameraColor;
}

void sceneSky::describe(Type<sceneSky>& type)
{
    type.field("color", &sceneSky::color);
}

void sceneSky::onEnable()
{
    colorManager::cameraColor = color;
    // The player may not be there yet; the stored colour then serves the cameras that read it
    // later.
    if (playerControls::player)
        playerControls::ofPlayer().cam->get<Camera>()->background = color;
}
