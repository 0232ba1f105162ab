#include "world/activation/worldTap.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "player/camera/cameraManager.h"
#include "ui/pause/pauseManager.h"

std::optional<RayHit> worldTap()
{
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, Touch::Phase::began, &Touch::phase);
    if (touch == touches.end() || pauseManager::IsPaused() || Pointer::isOverWidget(touch->position))
        return std::nullopt;
    const auto camera = cameraManager::Instance();
    if (!camera || !camera->cam())
        return std::nullopt;
    return Physics::raycast(camera->cam()->rayThrough(touch->position));
}
