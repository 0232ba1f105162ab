/*
 * Drives one cart at a time along the markers of the current track. resetTrack puts the cart at
 * the start and doEvent sets it off; update then moves it from marker curWaypoint - 1 to marker
 * curWaypoint, and updateWaypoint steps on after each leg until the markers run out. moveTime,
 * curWaypoint and cartSpeed belong to the manager, not to a track, so they carry over when the
 * track changes during a run. Tracks made of rails have no markers from them until onCreate has
 * run.
 */
#include "world/carts/cartTrackManager.h"

#include "world/carts/cartRail.h"
#include "world/carts/mineCart.h"

namespace {

const Registered<cartTrackManager> registered;

constexpr float speedEasing = 4;
constexpr float departureDelay = 0.5f;
// Markers nearer to each other than this count as one place.
constexpr float sameSpot = 0.1f;

bool coincide(const Ref<SceneObject>& a, const Ref<SceneObject>& b)
{
    return a && b && distance(a->position(), b->position()) < sameSpot;
}

} // namespace

void cartTrackManager::track::describe(Type<track>& type)
{
    type.field("referenceName", &track::referenceName)
        .field("trackPieces", &track::trackPieces)
        .field("stopPlayerTrack", &track::stopPlayerTrack)
        .field("oneTimeUse", &track::oneTimeUse)
        .field("destroyCartAtEnd", &track::destroyCartAtEnd)
        .field("mineCart", &track::mineCart)
        .field("rails", &track::rails);
}

void cartTrackManager::describe(Type<cartTrackManager>& type)
{
    type.field("tracks", &cartTrackManager::tracks)
        .field("cartSpeed", &cartTrackManager::cartSpeed)
        .field("cartOffset", &cartTrackManager::cartOffset)
        .field("curTrack", &cartTrackManager::curTrack)
        .state("movingCart", &cartTrackManager::movingCart)
        .state("curWaypoint", &cartTrackManager::curWaypoint)
        .state("slowingSpeed", &cartTrackManager::slowingSpeed)
        .message("setTrackSetting", &cartTrackManager::setTrackSetting)
        .message("resetTrack", &cartTrackManager::resetTrack)
        .message("doEvent", &cartTrackManager::doEvent)
        .message("stopForPlayer", &cartTrackManager::stopForPlayer)
        .message("startForPlayer", &cartTrackManager::startForPlayer);
}

void cartTrackManager::onCreate()
{
    // The configured speed becomes the goal and cartSpeed starts at 0, so the first departure
    // eases up from rest.
    origSpeed = std::exchange(cartSpeed, 0.f);
    for (track& route : tracks)
        if (!route.rails.empty())
            layRails(route);
}

void cartTrackManager::layRails(track& route) const
{
    auto& pieces = route.trackPieces;
    // Rails that join share an end point. A second marker there would make a leg of almost no
    // length, on which the cart would stand for a whole step, so it is left out.
    for (const Ref<cartRail>& rail : route.rails)
        for (const Ref<SceneObject>& marker : rail->markers())
            if (pieces.empty() || !coincide(pieces.back(), marker))
                pieces.push_back(marker);
    if (pieces.empty())
        return;
    // updateWaypoint compares markers by identity, not by place, so the stop is exchanged for the
    // nearest marker of this track.
    if (const Ref<SceneObject> stop = route.stopPlayerTrack)
        route.stopPlayerTrack = std::ranges::min(
            pieces, {}, [&](const Ref<SceneObject>& marker) { return distance(marker->position(), stop->position()); });
    // The same marker at both ends with progress 0 gives exactly that marker's pose, raised by
    // cartOffset.
    if (route.mineCart)
        placeBetween(*route.mineCart, *pieces[0], *pieces[0], 0);
}

const cartTrackManager::track* cartTrackManager::trackAt(int num) const
{
    return num >= 0 && num < countOf(tracks) ? &tracks[num] : nullptr;
}

Ref<SceneObject> cartTrackManager::markerAt(int num, int index) const
{
    const track* route = trackAt(num);
    // An index out of range gives null, which lets callers ask for curWaypoint - 1 while
    // curWaypoint is still 0.
    return route && index >= 0 && index < countOf(route->trackPieces) ? route->trackPieces[index] : nullptr;
}

Ref<mineCart> cartTrackManager::cart() const
{
    const track* route = trackAt(curTrack);
    return route && route->mineCart ? route->mineCart->get<mineCart>() : nullptr;
}

bool cartTrackManager::canSwitchTo(int num) const
{
    // Compares places, not objects, as two tracks may each have their own marker at a fork. With
    // curWaypoint 4, marker 3 of both tracks must lie within 0.1; a track too short to have one is
    // refused.
    return !movingCart || coincide(markerAt(curTrack, curWaypoint - 1), markerAt(num, curWaypoint - 1));
}

void cartTrackManager::placeBetween(SceneObject& cartObject, const SceneObject& from, const SceneObject& to,
                                    float progress) const
{
    cartObject.setPosition(lerp(from.position(), to.position(), progress) + Vec3::up * cartOffset);
    cartObject.setRotation(lerp(from.rotation(), to.rotation(), progress));
}

void cartTrackManager::update()
{
    if (!movingCart)
        return;
    // Progress along the leg, whatever its length: at cartSpeed 2 a leg takes half a second, which
    // over a spacing of 2 makes 4 units a second.
    moveTime += Time::delta() * cartSpeed;
    const Ref<SceneObject> from = markerAt(curTrack, curWaypoint - 1);
    const Ref<SceneObject> to = markerAt(curTrack, curWaypoint);
    if (from && to && tracks[curTrack].mineCart)
        placeBetween(*tracks[curTrack].mineCart, *from, *to, moveTime);
    if (moveTime >= 1)
        updateWaypoint();
    // With an easing of 4, braking from a speed of 2 covers about 2 / 4, or half a leg, before the
    // cart comes to rest.
    cartSpeed = lerp(cartSpeed, slowingSpeed ? 0 : origSpeed, speedEasing * Time::delta());
}

void cartTrackManager::resetTrack()
{
    const Ref<mineCart> waiting = cart();
    const Ref<SceneObject> first = markerAt(curTrack, 0);
    if (!waiting || !first || tracks[curTrack].oneTimeUse)
        return;
    curWaypoint = 0;
    waiting->object().setPosition(first->position() + Vec3::up * cartOffset);
    // Set along with the jump, so it doesn't keep the place the cart was taken from.
    waiting->lastPos = waiting->object().position();
    waiting->setPlayerEnterState(true);
}

void cartTrackManager::doEvent()
{
    if (const Ref<mineCart> starting = cart()) {
        starting->setCartActiveState(true);
        starting->setPlayerEnterState(true);
    }
    updateWaypoint();
}

void cartTrackManager::updateWaypoint()
{
    ++curWaypoint;
    const track* route = trackAt(curTrack);
    if (!route)
        return;
    // With five markers the last leg leads to marker 4, so reaching 5 means the end.
    if (curWaypoint >= countOf(route->trackPieces)) {
        movingCart = false;
        // This must come before the cart is destroyed, as removePlayer works through the cart's
        // own component.
        removePlayer();
        if (route->destroyCartAtEnd && route->mineCart)
            route->mineCart->destroy();
        return;
    }
    moveTime = 0;
    movingCart = true;
    // Only boarding releases the brake, so it must not close on somebody who has boarded already.
    const bool ridden = cart() && cart()->player;
    if (route->stopPlayerTrack && route->trackPieces[curWaypoint] == route->stopPlayerTrack && !ridden)
        slowingSpeed = true;
}

void cartTrackManager::removePlayer()
{
    if (const Ref<mineCart> arrived = cart()) {
        arrived->playerExited();
        arrived->setPlayerEnterState(false);
    }
}

Routine cartTrackManager::delayCartMove()
{
    // The brake holds during the wait; afterwards update eases the speed back up to origSpeed.
    co_await seconds(departureDelay);
    slowingSpeed = false;
}
