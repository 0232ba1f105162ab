/*
 * Works out where enemies stand on the turret's screen, for locking on and for the arrows that
 * point at them. Enemies call offerTarget from their own updates, and it passes those near the
 * centre to the artillery room through the shared combatCam, which is set when the camera starts.
 * An arrow is given its enemy and the player's ship once through getTargets, and then follows them
 * by itself.
 */
#include "space/combat/combatCamera.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widget.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/enemyShip.h"

namespace {

const Registered<combatCamera, arrowPoint> registered;

constexpr float nearArrowSize = 64;
constexpr float farArrowSize = 16;
constexpr float farDistance = 80;

// With the screen cut into `parts` each way, whether the point lies between the cuts `from` and `to`.
bool isBetweenCuts(Vec2 point, int parts, float from, float to)
{
    // At 1920 by 1080 with 5 parts, a part is 384 by 216, so cuts 2 to 3 span 768 to 1152 across
    // and 432 to 648 up.
    const Vec2 part{static_cast<float>(Screen::width() / parts), static_cast<float>(Screen::height() / parts)};
    return point.x > part.x * from && point.x < part.x * to && point.y > part.y * from && point.y < part.y * to;
}

} // namespace

void combatCamera::onStart()
{
    combatCam = get<Camera>();
}

bool combatCamera::isInLockArea(Vec2 screenPoint)
{
    return isBetweenCuts(screenPoint, 5, 2, 3);
}

void combatCamera::offerTarget(SceneObject& enemy, const Renderer& body)
{
    // An enemy may update before the camera has started, hence the first check.
    if (combatCam && body.isVisible() && isInLockArea(combatCam->worldToScreen(enemy.position()).xy()))
        artilleryRoom::room->getTargetingTarget(enemy);
}

void arrowPoint::describe(Type<arrowPoint>& type)
{
    type.field("cam", &arrowPoint::cam).field("arrow", &arrowPoint::arrow);
}

void arrowPoint::getTargets(Ref<SceneObject> enemy, Ref<SceneObject> ship)
{
    target = enemy;
    playerShip = ship;
}

void arrowPoint::update()
{
    if (!target)
        return arrow->setActive(false);

    const Vec3 place = target->position();
    const float size = lerp(nearArrowSize, farArrowSize, distance(playerShip->position(), place) / farDistance);
    arrow->get<Widget>()->setSize({size, size});
    const Vec3 way = cam->object().pointToLocal(place);
    // atan2 counts from the right, and the arrow's picture points up: an enemy straight above
    // gives 90 - 90 = 0.
    object().setEulerAngles({0, 0, std::atan2(way.y, way.x) * radToDeg - 90});

    if (const Ref<enemyShip> ship = target->get<enemyShip>(); ship && ship->getRenderer()->isVisible())
        arrow->setActive(!isBetweenCuts(cam->worldToScreen(place).xy(), 4, 1, 3));
}
