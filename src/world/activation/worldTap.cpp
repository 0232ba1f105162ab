#include "world/activation/worldTap.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "player/camera/cameraManager.h"
#include "ui/pause/pauseManager.h"

std::optional<Vec2> worldTapPoint()
{
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, Touch::Phase::began, &Touch::phase);
    if (touch == touches.end() || pauseManager::IsPaused() || Pointer::isOverWidget(touch->position))
        return std::nullopt;
    return touch->position;
}

std::optional<RayHit> worldTap()
{
    const auto point = worldTapPoint();
    const auto camera = cameraManager::Instance();
    if (!point || !camera || !camera->cam())
        return std::nullopt;
    return Physics::raycast(camera->cam()->rayThrough(*point));
}
