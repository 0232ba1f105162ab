/*
 * Turns a touch that began in this frame into a ray from a camera and reports what it hits.
 * `worldTapPoint` does the filtering for both queries. `worldTap` works only with the camera of
 * `cameraManager`, while `tapDistance` can fall back to one found by its path in the scene and
 * limits its ray to 100 units.
 */
#include "world/activation/worldTap.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "player/camera/cameraManager.h"
#include "ui/pause/pauseManager.h"

std::optional<Vec2> worldTapPoint()
{
    const auto touches = Input::touches();
    // Takes the first touch that is just beginning. If that one lies on a widget, another touch
    // beginning in the same frame is not tried.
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

static Ref<Camera> gameplayCamera()
{
    if (const auto manager = cameraManager::Instance(); manager && manager->cam())
        return manager->cam();
    const Ref<SceneObject> eye = Scenes::find("Player/Main Camera");
    return eye ? eye->get<Camera>() : nullptr;
}

std::optional<float> tapDistance(const SceneObject& target, const SceneObject& anchor)
{
    constexpr float rayLength = 100;
    const auto point = worldTapPoint();
    if (!point)
        return std::nullopt;
    const Ref<Camera> camera = gameplayCamera();
    if (!camera) {
        Log::error("Panel manager couldn't find camera!");
        return std::nullopt;
    }
    const auto hit = Physics::raycast(camera->rayThrough(*point), rayLength);
    if (!hit || &hit->object() != &target)
        return std::nullopt;
    return distance(camera->object().position(), anchor.position());
}
