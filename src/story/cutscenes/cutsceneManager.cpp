#include "story/cutscenes/cutsceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "story/cutscenes/cutsceneShot.h"
#include "story/cutscenes/progressWheel.h"

namespace {

const Registered<cutsceneManager> registered;

// So that the press that starts a cutscene does not begin to skip it.
constexpr float unskippableTime = 0.5f;

bool skipButtonPressed()
{
    return Input::pressed(MouseButton::left) || Input::pressed("Jump") || Input::pressed("Shoot");
}

bool skipButtonReleased()
{
    return Input::released(MouseButton::left) || Input::released("Jump") || Input::released("Shoot");
}

void setHudShown(bool shown)
{
    for (const char* name : {"InventoryCanvas", "PlayerUICanvas"})
        if (const Ref<SceneObject> hud = Scenes::find(name); hud && hud->get<Canvas>())
            hud->get<Canvas>()->setEnabled(shown);
}

void setActiveIfAny(const Ref<SceneObject>& target, bool active)
{
    if (target)
        target->setActive(active);
}

} // namespace

void cameraClass::describe(Type<cameraClass>& type)
{
    type.field("camera", &cameraClass::camera)
        .field("screenTime", &cameraClass::screenTime)
        .field("useFade", &cameraClass::useFade)
        .field("fadeSpeed", &cameraClass::fadeSpeed);
}

void cutsceneManager::describe(Type<cutsceneManager>& type)
{
    type.field("cameras", &cutsceneManager::cameras)
        .field("fader", &cutsceneManager::fader)
        .field("startingAnimator", &cutsceneManager::startingAnimator)
        .field("activateObjects", &cutsceneManager::activateObjects)
        .field("automaticAnimation", &cutsceneManager::automaticAnimation)
        .field("callTutorialSkip", &cutsceneManager::callTutorialSkip)
        .sceneField("loadSceneAtEnd", &cutsceneManager::loadSceneAtEnd)
        .field("triggerOnly", &cutsceneManager::triggerOnly)
        .field("useLoadScene", &cutsceneManager::useLoadScene)
        .field("crossFadeAtEnd", &cutsceneManager::crossFadeAtEnd)
        .field("deactivatePlayer", &cutsceneManager::deactivatePlayer)
        .field("updateStory", &cutsceneManager::updateStory)
        .field("storyId", &cutsceneManager::storyId)
        .field("skippable", &cutsceneManager::skippable)
        .field("deactivateOnSkip", &cutsceneManager::deactivateOnSkip)
        .field("deactivates", &cutsceneManager::deactivates)
        .field("activateAtEnd", &cutsceneManager::activateAtEnd)
        .field("oneTimeUse", &cutsceneManager::oneTimeUse)
        .state("i", &cutsceneManager::i)
        .state("clicked", &cutsceneManager::clicked)
        .state("stopped", &cutsceneManager::stopped)
        .message("startCutscene", &cutsceneManager::startCutscene)
        .message("doFadeOut", &cutsceneManager::doFadeOut)
        .message("progressWheelFinished", &cutsceneManager::progressWheelFinished);
}

void cutsceneManager::onCreate()
{
    if (cameras.empty())
        for (const Ref<cutsceneShot>& shot : object().getAllBelow<cutsceneShot>(Search::all))
            cameras.push_back({shot->object(), shot->screenTime, shot->useFade, shot->fadeSpeed});
    if (cameras.empty())
        throw std::runtime_error("A cutscene needs at least one shot.");
    curFadeSpeed = cameras.front().fadeSpeed;
    if (fader)
        alpha = fader->color.a;
}

void cutsceneManager::onStart()
{
    if (wasSeenBefore()) {
        forceSkipped = true;
        Scenes::load(loadSceneAtEnd);
        return;
    }
    object().add<progressMessenger>();
    if (automaticAnimation)
        begin();
    if (skippable)
        start(resetSkippable());
}

// It counts as seen from this call on.
bool cutsceneManager::wasSeenBefore()
{
    if (oneTimeUse.empty())
        return false;
    if (Preferences::getInt(oneTimeUse) > 0)
        return true;
    Preferences::setInt(oneTimeUse, 1);
    return false;
}

Routine cutsceneManager::resetSkippable()
{
    skippable = false;
    co_await seconds(unskippableTime);
    // An ending that came within the wait has closed the skip for good.
    skippable = i < shotCount();
}

void cutsceneManager::startCutscene()
{
    if (skippable)
        start(resetSkippable());
    if (cameras.at(0).useFade)
        clicked = fadingIn = true;
    else
        begin();
    Log::info("{} should have started!", object().name());
}

void cutsceneManager::begin()
{
    clicked = true;
    doActivate();
    start(cameraSwitch());
}

void cutsceneManager::doFadeOut()
{
    stopped = false;
    fadingIn = true;
}

void cutsceneManager::update()
{
    if (forceSkipped)
        return;
    if (clicked && !stopped) {
        fade();
        if (std::exchange(cutting, false))
            start(cameraSwitch());
    }
    if (!clicked && !triggerOnly && skipButtonReleased()) {
        // A tap starts the first shot before the objects come on, so they do not hear that the player is hidden.
        clicked = true;
        start(cameraSwitch());
        if (startingAnimator)
            startingAnimator->setEnabled(true);
        doActivate();
    }
    if (skippable && (clicked || !triggerOnly))
        watchSkipButton();
}

void cutsceneManager::fade()
{
    const float step = 2 * curFadeSpeed * Time::delta();
    if (!fadingIn) {
        if (alpha > 0)
            setFaderAlpha(alpha - step);
        return;
    }
    setFaderAlpha(alpha + step);
    if (alpha >= 1 && i < (useLoadScene ? shotCount() : shotCount() - 1)) {
        if (!activated)
            doActivate();
        start(cameraSwitch());
    }
}

void cutsceneManager::setFaderAlpha(float value)
{
    alpha = value;
    if (fader)
        fader->setAlpha(alpha);
}

void cutsceneManager::watchSkipButton()
{
    if (skipButtonPressed())
        object().broadcast("progressStart", Ref<SceneObject>(object()));
    if (skipButtonReleased())
        object().broadcast("progressStop");
}

Routine cutsceneManager::cameraSwitch()
{
    if (startingAnimator)
        startingAnimator->setEnabled(true);
    if (++i == 0) {
        if (deactivatePlayer)
            object().broadcast("setPlayerState", false);
        setHudShown(false);
        // The HUD outlives the scene, which may end before the cutscene does.
        Scenes::unloading().add(this, [] { setHudShown(true); });
    }
    if (i < shotCount())
        co_await playShot();
    else
        co_await playEnding();
}

Routine cutsceneManager::playShot()
{
    const cameraClass shot = cameras[static_cast<std::size_t>(i)];
    fadingIn = false;
    setShotActive(i - 1, false);
    setShotActive(i, true);
    co_await seconds(shot.screenTime - 1 / curFadeSpeed);
    if (stopped)
        co_return;

    curFadeSpeed = shot.fadeSpeed;
    if (!shot.useFade)
        cutting = true;
    else if (useLoadScene || i < shotCount() - 1)
        fadingIn = true;
}

Routine cutsceneManager::playEnding()
{
    setActiveIfAny(activateAtEnd, true);
    doDeactivates();
    skippable = false;
    if (updateStory)
        object().broadcast("updateStory", storyId);
    if (!useLoadScene) {
        Log::info("GOT TO END");
        co_return;
    }

    if (!loadSceneAtEnd.empty())
        Scenes::load(loadSceneAtEnd);
    setHudShown(true);
    setShotActive(shotCount() - 1, false);
    if (deactivatePlayer)
        object().broadcast("setPlayerState", true);
    if (crossFadeAtEnd)
        fadingIn = false;
    co_await seconds(1 / curFadeSpeed);
    object().setActive(false);
}

void cutsceneManager::progressWheelFinished(bool finished)
{
    if (finished)
        doSkip();
}

void cutsceneManager::doSkip()
{
    if (callTutorialSkip)
        object().broadcast("TutorialSkipped");
    if (i >= shotCount())
        return;

    object().broadcast("setMusicState", false);
    stopped = true;
    skippable = false;
    setShotActive(i, false);
    i = shotCount() - 1;
    setShotActive(i, true);
    start(cameraSwitch());
    setFaderAlpha(0);
    // Again after the ending, which may have brought some of them back.
    setActiveIfAny(deactivateOnSkip, false);
    setActiveIfAny(activateAtEnd, true);
    doDeactivates();
    skipped();
}

void cutsceneManager::setShotActive(int shot, bool active)
{
    if (shot >= 0)
        setActiveIfAny(cameras.at(static_cast<std::size_t>(shot)).camera, active);
}

void cutsceneManager::doActivate()
{
    for (const Ref<SceneObject>& target : activateObjects)
        setActiveIfAny(target, true);
    activated = true;
}

void cutsceneManager::doDeactivates()
{
    for (const Ref<SceneObject>& target : deactivates)
        setActiveIfAny(target, false);
}
