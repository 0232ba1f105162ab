#include "player/targeting/autoTargeting.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Screen.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"
#include "player/controls/playerControls.h"
#include "player/targeting/targetingTrigger.h"
#include "player/weapons/playerWeapons.h"
#include "ui/hud/toolTipManager.h"
#include "ui/maps/globalMapManager.h"

namespace {

const Registered<autoTargeting> registered;

constexpr float aimEase = 10;
constexpr float freeAimDistance = 100;

// The gun lags behind the look, in degrees for each sixtieth of a second.
constexpr float swayPerLook = 0.25f;
constexpr float mostSway = 2;
constexpr float rollPerStrafe = -0.1f;
constexpr float swaysPerSecond = 60;

constexpr Color lockedColor{1, 0, 1, 0};
constexpr Color unlockedColor{1, 1, 1, 0};
constexpr Vec2 lockedSize{60, 60};
constexpr Vec2 unlockedSize{17, 17};

// The aim reticle opens with the player's speed.
constexpr float restingSize = 30;
constexpr float widestSize = 40;
constexpr float growthPerSpeed = 0.03125f;
constexpr float sizeEase = 8;

} // namespace

void autoTargeting::describe(Type<autoTargeting>& type)
{
    type.field("reticule", &autoTargeting::reticule)
        .field("targetReticule", &autoTargeting::targetReticule)
        .field("targetRetImage", &autoTargeting::targetRetImage)
        .field("targetImages", &autoTargeting::targetImages)
        .field("Cam", &autoTargeting::Cam)
        .field("gunParent", &autoTargeting::gunParent)
        .field("targetSound", &autoTargeting::targetSound)
        .state("target", &autoTargeting::target)
        .state("targeting", &autoTargeting::targeting);
}

void autoTargeting::onCreate()
{
    wpns = get<playerWeapons>();
}

void autoTargeting::onEnable()
{
    setTargetReticuleState(true);
    setMainReticuleState(true);
}

// It goes off as the HUD is taken apart, when a reticle may have lost its image already.
void autoTargeting::onDisable()
{
    try {
        setTargetReticuleState(false);
        setMainReticuleState(false);
    } catch (const std::exception& failure) {
        Log::warning("Exception ondisable autoTargeting [{}].", failure.what());
    }
}

void autoTargeting::setTarget(Ref<SceneObject> other)
{
    target = other;
    locked = other != nullptr;
    wpns->setAutoTarget(other);
    requiredDistance = wpns->getWeaponDistance();
    wpns->unholsterWeapon();
}

void autoTargeting::update()
{
    if (const bool inSight = holdLock(); inSight != targeting) {
        setTargetAnimationState(inSight);
        if (inSight)
            get<AudioSource>()->playOneShot(targetSound);
    }
    if (targeting)
        wpns->resetIdleHolster();

    const SceneObject& eye = Cam->object();
    turnGun(targeting ? target->position() : eye.position() + eye.forward() * freeAimDistance);
    if (reticule)
        moveReticles();
    const bool centerIsFree = !toolTipManager::showingButton && !globalMapManager::isActive;
    setTargetReticuleState(!wpns->holstered && centerIsFree);
    setMainReticuleState(centerIsFree);
}

bool autoTargeting::holdLock()
{
    if (target && wpns->checkObjectVisibility(*target))
        return distance(object().position(), target->position()) < requiredDistance;
    // A target out of sight ends the lock, and so does one that went away without a kill, such as one removed from the
    // scene: the weapons ignore a release of fire while the lock lasts, and would otherwise fire on with nothing to
    // stop them.
    if (locked) {
        setTarget(nullptr);
        targetingTrigger::trigger->primaryTarget = nullptr;
    }
    return false;
}

// Missiles, the beam and the hook leave along the gun, so it aims from where it is.
void autoTargeting::turnGun(Vec3 point)
{
    const Vec2 look = playerControls::lookLerp * swayPerLook;
    const Vec3 sway{clamp(look.y, -mostSway, mostSway), clamp(-look.x, -mostSway, mostSway),
                    playerControls::strafeVelocity * rollPerStrafe};
    const Quat wanted = Quat::lookRotation(point - gunParent->position());
    const Quat turned = slerp(gunParent->rotation(), wanted, Time::delta() * aimEase);
    gunParent->setEulerAngles(turned.eulerAngles() + sway * (Time::delta() * swaysPerSecond));
}

void autoTargeting::moveReticles()
{
    const float ease = Time::delta() * aimEase;
    targetRetImage->color = lerp(targetRetImage->color, targeting ? lockedColor : unlockedColor, ease);
    targetReticule->setSize(lerp(targetReticule->size(), targeting ? lockedSize : unlockedSize, ease));

    const Vec2 aimPoint = targeting ? Cam->worldToScreen(target->position()).xy() : Screen::center();
    reticule->object().setPosition(lerp(reticule->object().position(), toVec3(aimPoint), ease));

    if (!playerControls::controller)
        return;
    const float wanted = restingSize * (playerControls::controller->velocity().length() * growthPerSpeed + 1);
    retSize = clamp(lerp(retSize, wanted, Time::delta() * sizeEase), 0, widestSize);
    reticule->setSize({retSize, retSize});
}

void autoTargeting::setTargetAnimationState(bool state)
{
    targeting = state;
    if (targetReticule)
        targetReticule->get<Animator>()->setBool("targeting", state);
}

void autoTargeting::setTargetReticuleState(bool state)
{
    for (const Ref<Image>& image : targetImages)
        if (image)
            image->setEnabled(state);
}

void autoTargeting::setMainReticuleState(bool state)
{
    if (reticule)
        reticule->get<Image>()->setEnabled(state);
}
