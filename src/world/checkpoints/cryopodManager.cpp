#include "world/checkpoints/cryopodManager.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"
#include "ui/hud/notificationManager.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<cryopodManager> registered;

constexpr Vec3 highView{0, 4, 7};
constexpr Vec3 lowView{0, 2.5f, 7};
constexpr float cameraDrift = 0.5f;

constexpr float fadeTime = 1.1f;
constexpr float risingTime = 0.5f;
constexpr float glowingTime = 3.5f;
constexpr float openingTime = 2;
constexpr float noticeTime = 6;

void setHudShown(bool shown)
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(shown);
}

// A scene shown on its own has no fader, and the pod wakes there without one.
void fade(bool out)
{
    if (faderManager::fader && out)
        faderManager::fader->doFadeOut();
    else if (faderManager::fader)
        faderManager::fader->doFadeIn();
}

void setPlayerFree(bool free)
{
    if (playerControls::player)
        playerControls::player->get<playerControls>()->playerCanMove(free);
    const auto weapons = playerWeapons::manager();
    if (weapons && free) {
        weapons->turnOnAllWeapons();
        // The drop pod put the gun away, and draws it again only for someone who walks out of its door.
        weapons->unholsterWeapon();
    } else if (weapons) {
        weapons->turnOffAllWeapons();
    }
}

} // namespace

void cryopodManager::describe(Type<cryopodManager>& type)
{
    type.field("storyId", &cryopodManager::storyId)
        .field("checkpointId", &cryopodManager::checkpointId)
        .field("playerModel", &cryopodManager::playerModel)
        .field("cam", &cryopodManager::cam)
        .field("playerPosition", &cryopodManager::playerPosition)
        .field("anim", &cryopodManager::anim)
        .field("particle", &cryopodManager::particle)
        .field("debug", &cryopodManager::debug)
        .state("canUse", &cryopodManager::canUse);
}

void cryopodManager::onStart()
{
    debug = false;
    start(checkForLoad());
}

Routine cryopodManager::checkForLoad()
{
    co_await endOfFrame();
    // The star map empties the name, yet keeps the number for a player who wants to resume.
    const std::string scene = saveManager::GetString("checkpointScene");
    const bool savedHere = scene.empty() || scene == Scenes::current();
    const int saved = saveManager::GetInt("checkpointId");
    if (storyId != storyManager::storyId || (savedHere && checkpointId < saved))
        canUse = false;
    else if (savedHere && checkpointId == saved)
        doLoad();
}

void cryopodManager::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        doSave();
}

void cryopodManager::doSave()
{
    if (!debug && (!canUse || storyId != storyManager::storyId))
        return;
    saveManager::SetString("checkpointScene", Scenes::current());
    saveManager::SetInt("checkpointId", checkpointId);
    canUse = false;
    start(doEnterAnimation());
}

void cryopodManager::doLoad()
{
    // Used from the start of the waking, so that a touch while she climbs out saves nothing over it; and the scene is
    // named again, as a checkpoint's restore names it, for a waking that came from the star map's emptied name.
    canUse = false;
    saveManager::SetString("checkpointScene", Scenes::current());
    particle->play();
    setStage(true);
    cam->object().setLocalPosition(lowView);
    // Only held still: the pod's camera covers the gun, which she keeps in hand.
    if (playerControls::player)
        playerControls::player->get<playerControls>()->playerCanMove(false);
    if (faderManager::fader)
        faderManager::fader->alphaOneFadeIn();
    setHudShown(false);
    start(doExitAnimation());
}

Routine cryopodManager::doEnterAnimation()
{
    setPlayerFree(false);
    setHudShown(false);
    fade(true);
    co_await seconds(fadeTime);

    fade(false);
    setStage(true);
    anim->play("cryopod-up");
    animateCamera = true;
    cam->object().setLocalPosition(highView);
    if (const auto bar = notificationManager::notify())
        bar->showNotification("Saving Checkpoint.", noticeTime, nullptr, false);
    co_await seconds(risingTime);

    particle->play();
    anim->setBool("idle", true);
    co_await seconds(glowingTime);
    co_await doExitAnimation();
}

Routine cryopodManager::doExitAnimation()
{
    anim->play("cryopod-idle");
    anim->setBool("idle", false);
    anim->setBool("exit", true);
    co_await seconds(openingTime / 2);
    particle->stop();
    co_await seconds(openingTime / 2);

    fade(true);
    co_await seconds(fadeTime);
    fade(false);
    start(movePlayerToCheckpoint());
    finish();
}

Routine cryopodManager::movePlayerToCheckpoint()
{
    Log::info("MOVED PLAYER TO CHECKPOINT");
    co_await endOfFrame();
    if (const auto pod = podManager::pod())
        pod->checkpointOverride();
    if (playerControls::player) {
        playerControls::player->setPosition(playerPosition->position());
        playerControls::player->setRotation(playerPosition->rotation());
    }
    setPlayerFree(true);
}

void cryopodManager::finish()
{
    setStage(false);
    setHudShown(true);
}

void cryopodManager::setStage(bool shown)
{
    for (const char* parameter : {"enter", "idle", "exit"})
        anim->setBool(parameter, false);
    anim->setEnabled(shown);
    cam->setEnabled(shown);
    playerModel->setActive(shown);
}

void cryopodManager::update()
{
    if (animateCamera)
        cam->object().setLocalPosition(lerp(cam->object().localPosition(), lowView, cameraDrift * Time::delta()));
}
