/*
 * Eases the shield's pieces between their closed and open poses, and the field between no size and
 * openScale. setShieldState picks the direction and restarts the clock; update then moves
 * everything for one second and idles until the next change. The object destroys itself when
 * scenes unload.
 */
#include "player/temporary/temporaryShield.h"

#include "engine/audio/AudioSource.h"

namespace {

const Registered<temporaryShield> registered;

constexpr Vec3 openScale{0.28f, 0.23f, 0.2f};

} // namespace

void temporaryShield::shieldPiece::describe(Type<shieldPiece>& type)
{
    type.field("piece", &shieldPiece::piece)
        .field("closedPos", &shieldPiece::closedPos)
        .field("openPos", &shieldPiece::openPos)
        .field("closedRot", &shieldPiece::closedRot)
        .field("openRot", &shieldPiece::openRot);
}

void temporaryShield::describe(Type<temporaryShield>& type)
{
    type.field("shieldPieces", &temporaryShield::shieldPieces)
        .field("shield", &temporaryShield::shield)
        .field("startSound", &temporaryShield::startSound)
        .state("open", &temporaryShield::open)
        .message("callEvent", &temporaryShield::callEvent);
}

void temporaryShield::onCreate()
{
    Scenes::unloading().add(this, &temporaryShield::OnLevelFinishedLoading);
}

void temporaryShield::setShieldState(bool state)
{
    open = state;
    goTime = 0;
    const Ref<AudioSource> audioSrc = get<AudioSource>();
    if (open) {
        audioSrc->playOneShot(startSound);
        audioSrc->play();
    } else {
        audioSrc->stop();
    }
}

void temporaryShield::update()
{
    goTime += Time::delta();
    if (goTime > 1)
        return;
    for (const shieldPiece& each : shieldPieces) {
        SceneObject& piece = *each.piece;
        // Each step starts from the current pose, so a change of direction halfway continues
        // without a jump. The steps add up: at a goTime of 0.5 a single frame covers half of what
        // is left, and the piece settles well before the second is over.
        piece.setLocalPosition(lerp(piece.localPosition(), open ? each.openPos : each.closedPos, goTime));
        piece.setLocalRotation(lerp(piece.localRotation(), Quat::euler(open ? each.openRot : each.closedRot), goTime));
    }
    shield->setLocalScale(lerp(shield->localScale(), open ? openScale : Vec3::zero, goTime));
}
