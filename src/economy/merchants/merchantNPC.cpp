/*
 * Runs a merchant from the approach to the closed deal. An icon appears while the player is near,
 * and a tap within reach opens the shared merchantUI panel with a mount, a mission item or a
 * refusal. The panel reports back through closedPanel, which hands over the goods and may retire
 * the merchant. showingMessage marks that the open panel belongs to this merchant, and canUse ends
 * both icon and trade once it is false.
 */
#include "economy/merchants/merchantNPC.h"

#include "creatures/ground/enemyAnimator.h"
#include "economy/merchants/merchantUI.h"
#include "economy/shops/ShopInput.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "player/camera/cameraManager.h"
#include "player/controls/playerControls.h"
#include "story/dialogue/npcDialogue.h"
#include "story/missions/sideMissionManager.h"
#include "ui/pause/pauseManager.h"
#include "world/vehicles/mountSaddle.h"

namespace {

const Registered<merchantNPC> registered;

constexpr float talkDistance = 7;
constexpr float tapRayLength = 100;
constexpr float iconDistance = 25;
constexpr float iconInterval = 0.5f;
constexpr float mountDelay = 1;
constexpr Vec3 mountTurn{0, -90, 0};
constexpr float leastRunningTimeScale = 0.1f;

// Prefers the camera manager's camera and falls back to the player's own. Null when neither
// exists.
Ref<Camera> findCamera()
{
    if (const auto manager = cameraManager::Instance(); manager && manager->cam())
        return manager->cam();
    return playerControls::player ? playerControls::ofPlayer().cam->get<Camera>() : nullptr;
}

} // namespace

void merchantNPC::questItem::describe(Type<questItem>& type)
{
    type.field("name", &questItem::name)
        .field("description", &questItem::description)
        .field("questProgressId", &questItem::questProgressId)
        .field("cost", &questItem::cost)
        .field("titleType", &questItem::titleType);
}

void merchantNPC::mount::describe(Type<mount>& type)
{
    type.field("mountObject", &mount::mountObject)
        .field("name", &mount::name)
        .field("description", &mount::description)
        .field("cost", &mount::cost)
        .field("spawnOnlyOnAccept", &mount::spawnOnlyOnAccept)
        .field("titleType", &mount::titleType);
}

void merchantNPC::noItem::describe(Type<noItem>& type)
{
    type.field("name", &noItem::name).field("description", &noItem::description).field("titleType", &noItem::titleType);
}

void merchantNPC::describe(Type<merchantNPC>& type)
{
    using T = merchantNPC;
    type.field("merchantIcon", &T::merchantIcon)
        .field("merchantType", &T::merchantType)
        .field("questItems", &T::questItems)
        .field("mounts", &T::mounts)
        .field("mountPosition", &T::mountPosition)
        .field("noItemInfo", &T::noItemInfo)
        .field("activateOnAccept", &T::activateOnAccept)
        .field("lockOnAccept", &T::lockOnAccept)
        .state("canUse", &T::canUse)
        .message("doRaycastEvent", &T::doRaycastEvent)
        .message("doTapEvent", &T::doTapEvent)
        .message("turnOffNPC", &T::turnOffNPC);
}

void merchantNPC::onStart()
{
    object().setTag("Untagged");
    if (merchantType == merchantTypes::mount && !mounts.empty())
        start(chooseMount());
}

Routine merchantNPC::chooseMount()
{
    // Until this delay has passed mountInfo is empty, so a tap in the meantime goes on to the
    // mission items or the refusal.
    co_await seconds(mountDelay);
    mountInfo = mounts[static_cast<std::size_t>(Random::range(0, countOf(mounts)))];
    // A mount that waits in the world has its saddle hidden, and the saddle takes the place of
    // whatever activateOnAccept held. Accepting the offer then switches it on through the same
    // path as any other object.
    if (!mountInfo->spawnOnlyOnAccept) {
        activateOnAccept = spawnMount().get<mountSaddle>()->saddle;
        activateOnAccept->setActive(false);
    }
}

// Needs mountInfo to be chosen. The mount is turned a quarter from the merchant's parent: a parent
// facing 120 degrees gives a mount facing 30.
SceneObject& merchantNPC::spawnMount() const
{
    const Quat facing = Quat::euler(object().parent()->eulerAngles() + mountTurn);
    return instantiate(*mountInfo->mountObject, mountPosition->position(), facing);
}

void merchantNPC::update()
{
    watchPlayer();
    // Runs every frame, but withdrawOffer does nothing unless this merchant's own offer is open.
    if (pauseManager::IsPaused() || ShopInput::cancelled(*this))
        withdrawOffer();
    if (Input::pressed(MouseButton::left) && !Pointer::isOnWidget())
        checkScreen();
}

// Tried each frame because the player may not exist yet when the merchant starts. Once a player is
// found it is not tried again, even if there is no animator.
void merchantNPC::watchPlayer()
{
    if (headTargetSet || !playerControls::player)
        return;
    headTargetSet = true;
    if (const auto animator = get<enemyAnimator>())
        animator->setHeadTarget(playerControls::player);
}

void merchantNPC::physicsUpdate()
{
    // With trading over, the distance check must stop too, or it would switch the icon back on
    // after turnOffNPC hid it.
    if (!canUse)
        return;
    checkCounter += Time::delta();
    // Measures the distance about twice a second instead of on each physics step.
    if (checkCounter > iconInterval) {
        checkCounter = 0;
        checkIcon();
    }
}

void merchantNPC::checkIcon()
{
    const Ref<SceneObject> player = playerControls::player;
    setIconState(player && distance(player->position(), object().position()) < iconDistance);
}

void merchantNPC::setIconState(bool state)
{
    merchantIcon->setEnabled(state);
}

void merchantNPC::checkScreen()
{
    const Ref<Camera> camera = findCamera();
    if (!camera)
        return Log::error("Merchant NPC couldn't find camera!");
    const Ray ray = camera->rayThrough(Input::pointer());
    // The first thing hit must be the merchant's own object, so anything solid in front blocks the
    // tap. The ray reaches 100, but the distance passed on, from the ray's origin to the
    // merchant's position, must be below 7 to talk.
    if (const auto hit = Physics::raycast(ray, tapRayLength); hit && &hit->collider->object() == &object())
        doRaycastEvent(distance(ray.origin, object().position()));
}

void merchantNPC::doRaycastEvent(float dist)
{
    if (dist < talkDistance)
        doTapEvent();
}

void merchantNPC::doTapEvent()
{
    if (canUse)
        showMessage();
}

void merchantNPC::turnOffNPC()
{
    canUse = false;
    setIconState(false);
}

void merchantNPC::showMessage()
{
    const bool talking = npcDialogue::dialogue && npcDialogue::dialogue->isDialogueActive();
    // One panel serves all merchants, so a tap is ignored while it is in use, during a dialogue,
    // or while time is almost stopped.
    if (merchantUI::ui->inUse || talking || Time::scale() < leastRunningTimeScale)
        return;
    showingMessage = true;
    // A chosen mount comes first, then an item for an unfinished mission, then the refusal.
    if (mountInfo)
        merchantUI::ui->showMountUI(*mountInfo, this);
    else if (const questItem* item = findMissionItem())
        merchantUI::ui->showQuestUI(*item, this);
    else
        showNothing();
}

void merchantNPC::showNothing()
{
    // Drawn once and kept, so this merchant gives the same refusal on later taps.
    if (noItemNum == -1)
        noItemNum = Random::range(0, countOf(noItemInfo));
    merchantUI::ui->showNothingUI(noItemInfo.at(static_cast<std::size_t>(noItemNum)), this);
}

// Takes the first saved mission, in saved order, that still lacks its goal and matches one of the
// items. The pointer refers into questItems, so it holds only while that list is unchanged.
const merchantNPC::questItem* merchantNPC::findMissionItem() const
{
    const auto missions = sideMissionManager::manager();
    if (!missions)
        return nullptr;
    for (const auto& mission : missions->getSavedMissions())
        for (const questItem& item : questItems)
            if (item.questProgressId == mission.progressId && !mission.isAtGoal())
                return &item;
    return nullptr;
}

void merchantNPC::withdrawOffer()
{
    // The showingMessage test keeps this merchant from closing a panel that another one opened.
    // Closing comes back through closedPanel(false), which clears the flag.
    if (showingMessage && merchantUI::ui)
        merchantUI::ui->pressedClose();
}

// Called by merchantUI after the panel has closed, for a refusal as well as for a trade.
void merchantNPC::closedPanel(bool acceptedTrade)
{
    showingMessage = false;
    if (!acceptedTrade)
        return;
    if (lockOnAccept)
        turnOffNPC();
    if (activateOnAccept)
        activateOnAccept->setActive(true);
    // A mount that was already waiting got its saddle just above; this one enters the world only
    // now.
    if (mountInfo && mountInfo->spawnOnlyOnAccept)
        spawnMount();
}
