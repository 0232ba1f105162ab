/*
 * Moves a shot's camera and its gaze by the time since it was enabled, shakes an object around its
 * resting place, and scrolls a texture. The shot does not build on its last position: pose() works
 * out place and direction afresh from `elapsed`, on enabling and then in lateUpdate(). The three
 * components share only their registration.
 */
#include "story/cutscenes/cutsceneShot.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "player/camera/cameraManager.h"

static const Registered<cutsceneShot, cutsceneShake, MaterialAnimation2> registered;

void cutsceneShot::describe(Type<cutsceneShot>& type)
{
    type.field("screenTime", &cutsceneShot::screenTime)
        .field("useFade", &cutsceneShot::useFade)
        .field("fadeSpeed", &cutsceneShot::fadeSpeed)
        .field("to", &cutsceneShot::to)
        .field("lookAt", &cutsceneShot::lookAt)
        .field("lookTo", &cutsceneShot::lookTo)
        .field("onShown", &cutsceneShot::onShown);
}

void cutsceneShot::onCreate()
{
    // Taken once, because pose() overwrites the local position: a shot that is enabled again
    // starts from here, not from where it last stopped.
    from = object().localPosition();
}

void cutsceneShot::onEnable()
{
    elapsed = 0;
    borrowSky();
    pose();
    onShown();
}

void cutsceneShot::borrowSky()
{
    const Ref<Camera> own = object().getBelow<Camera>(Search::all);
    const auto players = cameraManager::Instance();
    if (own->background.a > 0 || !players || !players->cam())
        return;
    own->background = players->cam()->background;
    own->cullDistances = players->cam()->cullDistances;
}

void cutsceneShot::lateUpdate()
{
    elapsed += Time::delta();
    pose();
}

void cutsceneShot::pose()
{
    // With a screenTime of 4 and 1 second elapsed this is 0.25, so a shot from x 0 to x 8 stands
    // at x 2.
    const float progress = inverseLerp(0, screenTime, elapsed);
    const Vec3 subject = lerp(lookAt, lookTo.value_or(lookAt), progress);
    object().setLocalPosition(lerp(from, to.value_or(from), progress));
    // Comes after the move, since the direction depends on where the camera stands.
    object().lookAt(object().parent() ? object().parent()->pointToWorld(subject) : subject);
}

void cutsceneShake::describe(Type<cutsceneShake>& type)
{
    type.field("startTime", &cutsceneShake::startTime)
        .field("shakeTime", &cutsceneShake::shakeTime)
        .field("shakeIntensity", &cutsceneShake::shakeIntensity)
        .field("shakeSpeed", &cutsceneShake::shakeSpeed);
}

void cutsceneShake::onStart()
{
    start(shake());
}

Routine cutsceneShake::shake()
{
    const Vec3 origPos = object().localPosition();
    co_await seconds(startTime);

    Vec3 shakePos;
    Vec3 endShake;
    float shakeInterval = 0;
    while ((shakeTime -= Time::delta()) > 0) {
        shakeInterval -= Time::delta() * shakeSpeed;
        // At a speed of 35 and 60 frames a second the interval loses about 0.58 a frame, so a new
        // offset is drawn every second frame. It starts at 0, so the first one is drawn at once.
        if (shakeInterval < 0) {
            shakeInterval = 1;
            endShake = randomOffset();
        }
        shakePos = lerp(shakePos, endShake, shakeSpeed * Time::delta());
        object().setLocalPosition(origPos + shakePos);
        co_await nextFrame();
    }
}

Vec3 cutsceneShake::randomOffset() const
{
    const float x = Random::range(-shakeIntensity, shakeIntensity);
    const float y = Random::range(-shakeIntensity, shakeIntensity);
    const float z = Random::range(-shakeIntensity, shakeIntensity);
    return {x, y, z};
}

void MaterialAnimation2::describe(Type<MaterialAnimation2>& type)
{
    type.field("scrollSpeed", &MaterialAnimation2::scrollSpeed)
        .field("u", &MaterialAnimation2::u)
        .field("v", &MaterialAnimation2::v)
        .field("smart", &MaterialAnimation2::smart);
}

void MaterialAnimation2::update()
{
    // Adds up even while u and v are both off, so an axis switched on later joins at the current
    // offset.
    offset += std::fmod(scrollSpeed * Time::delta(), 1.f);
    if (u || v)
        get<Renderer>()->material().setTextureOffset("_MainTex", {u ? offset : 0, v ? offset : 0});
}
