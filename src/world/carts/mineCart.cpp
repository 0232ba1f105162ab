#include "world/carts/mineCart.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "ui/options/optionsManager.h"
#include "world/carts/cartTrackManager.h"

namespace {

const Registered<mineCart, cartEnterTrigger> registered;

constexpr float speedScale = 10;
// The measured speed is in tenths of a unit for each sixtieth of a second, not for each frame, or a cart at 30 frames
// a second would rattle an octave higher and rock twice as wide as the same cart at 60.
constexpr float speedFrame = 1.f / 60;
constexpr float speedAtNormalPitch = 3;
constexpr float pitchEasing = 3;
constexpr float degreesPerSpeed = 0.6f;
constexpr float seatEasing = 6;
constexpr float exitTime = 0.55f;

void setOnFoot(const SceneObject& rider, bool state)
{
    const Ref<playerControls> controls = rider.get<playerControls>();
    controls->playerCanMove(state);
    controls->setGravityState(state);
}

} // namespace

void mineCart::describe(Type<mineCart>& type)
{
    type.field("manager", &mineCart::manager)
        .field("yChild", &mineCart::yChild)
        .field("targetPos", &mineCart::targetPos)
        .field("exitPos", &mineCart::exitPos)
        .field("ricketVariation", &mineCart::ricketVariation)
        .field("childRot", &mineCart::childRot)
        .state("player", &mineCart::player)
        .state("canEnter", &mineCart::canEnter)
        .state("usingCart", &mineCart::usingCart);
}

void mineCart::onStart()
{
    lastPos = object().position();
    audioSrc = get<AudioSource>();
    if (audioSrc)
        audioSrc->play();
}

void mineCart::update()
{
    const float dt = Time::delta();
    speed = dt > 0 ? speedScale * distance(lastPos, object().position()) * speedFrame / dt : 0;
    ricketCounter += dt * speed * ricketVariation;
    if (audioSrc) {
        audioSrc->volume = optionsManager::sfxValue * clamp01(speed);
        audioSrc->pitch = lerp(audioSrc->pitch, speed / speedAtNormalPitch, pitchEasing * dt);
    }
    yChild->setLocalRotation(lerp(yChild->localRotation(), Quat::euler(childRot), ricketCounter));
    lastPos = object().position();
    if (ricketCounter > 1)
        newRicket();
    if (usingCart && player) {
        // Whatever vertical speed she has would go on pulling her out of her place.
        player->get<playerControls>()->gravity = 0;
        player->setPosition(lerp(player->position(), targetPos->position(), seatEasing * dt));
    }
}

void mineCart::newRicket()
{
    ricketCounter = 0;
    ricketVariation = Random::range(1.5f, 3.f);
    childRot = {Random::range(-degreesPerSpeed * speed, degreesPerSpeed * speed), 0, 0};
}

void mineCart::playerEntered(Ref<SceneObject> other)
{
    if (!canEnter)
        return;
    player = other;
    player->setParent(yChild);
    setOnFoot(*player, false);
    manager->playerEnteredCart();
}

void mineCart::playerExited()
{
    if (!player)
        return;
    usingCart = false;
    const Ref<playerControls> controls = player->get<playerControls>();
    controls->detach();
    // The rider runs it, since the cart may be gone by the end of this frame.
    controls->start(moveToExit(player, exitPos->position()));
    player = nullptr;
}

Routine mineCart::moveToExit(Ref<SceneObject> other, Vec3 exit)
{
    for (float t = 0; t < exitTime;) {
        other->setPosition(lerp(other->position(), exit, t));
        t += Time::delta();
        co_await endOfFrame();
    }
    setOnFoot(*other, true);
}

void cartEnterTrigger::describe(Type<cartEnterTrigger>& type)
{
    type.field("cartScript", &cartEnterTrigger::cartScript);
}

void cartEnterTrigger::onTriggerEnter(Collider& other)
{
    if (playerControls::player == other.object())
        cartScript->playerEntered(other.object());
}
