/*
 * Times touches to recognise a tap, casts a ray through the pointer and starts a targetNode sweep
 * toward what it hit; the sweep answers through setTapTarget. lockOn stores the target here and
 * passes it to autoTargeting, which in turn clears primaryTarget when it loses sight of the
 * target. While a target is held, its place on the screen is checked in each update. targetRaycast
 * and setNewTarget form a second route, which chooses among remembered objects without a sweep.
 */
#include "player/targeting/targetingTrigger.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "player/controls/playerControls.h"
#include "player/targeting/autoTargeting.h"
#include "player/targeting/targetNode.h"
#include "player/weapons/playerWeapons.h"

namespace {

const Registered<targetingTrigger> registered;

constexpr float longestTap = 0.125f;
constexpr float tapSlipPixels = 10;
// Shares of the screen, from each edge.
constexpr float tapMargin = 0.25f;
constexpr float lockMargin = 0.1f;
constexpr float blindSearchDistance = 60;
constexpr float candidateRange = 1000;

bool isInside(Vec2 point, float margin)
{
    // With a margin of 0.25 on a screen of 800 by 600, x must lie between 200 and 600 and y
    // between 150 and 450, edges excluded.
    const Vec2 low = Screen::size() * margin;
    const Vec2 high = Screen::size() - low;
    return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
}

} // namespace

void targetingTrigger::describe(Type<targetingTrigger>& type)
{
    type.field("targetTags", &targetingTrigger::targetTags)
        .field("targetingScript", &targetingTrigger::targetingScript)
        .field("pWeapons", &targetingTrigger::pWeapons)
        .field("cam", &targetingTrigger::cam)
        .state("primaryTarget", &targetingTrigger::primaryTarget)
        .message("fingerRaycast", &targetingTrigger::fingerRaycast)
        .message("killedEnemy", &targetingTrigger::killedEnemy)
        .message("targetRaycast", &targetingTrigger::targetRaycast)
        .message("setNewTarget", &targetingTrigger::setNewTarget)
        .message("checkForVisible", &targetingTrigger::checkForVisible);
}

void targetingTrigger::onStart()
{
    if (!trigger)
        trigger = this;
}

void targetingTrigger::update()
{
    watchTaps();
    if (primaryTarget)
        checkOnScreenPosition();
}

void targetingTrigger::watchTaps()
{
    for (const Touch& touch : Input::touches()) {
        // A tap on a button, such as a choice of a dialogue in the middle of the screen, belongs to the button.
        const bool inMiddle = isInside(touch.position, tapMargin) && !Pointer::isOverWidget(touch.position);
        if (touch.phase == Touch::Phase::began && inMiddle) {
            // A second finger that lands in the middle takes the tap over and restarts its clock.
            touching = true;
            touchCounter = 0;
            startPos = touch.position;
            curTouch = touch.finger;
        } else if (touch.phase == Touch::Phase::ended) {
            if (touching && touchCounter < longestTap && distance(startPos, touch.position) < tapSlipPixels &&
                inMiddle && touch.finger == curTouch)
                fingerRaycast();
            // Whichever finger lifts, the attempt is over, so a long press or a slip has to start
            // again with a new touch.
            touching = false;
        }
    }
    if (touching)
        touchCounter += Time::realDelta();
}

void targetingTrigger::checkOnScreenPosition()
{
    // This area is larger than the one for taps: on a screen 1000 pixels wide, the lock holds for
    // x between 100 and 900.
    if (!isInside(cam->worldToScreen(primaryTarget->position()).xy(), lockMargin))
        lockOn(nullptr);
}

void targetingTrigger::fingerRaycast()
{
    // A button toggles the lock, where a tap picks another target.
    if (primaryTarget && playerControls::player->get<playerControls>()->usingController) {
        lockOn(nullptr);
        return;
    }
    // If the ray meets nothing, the sweep aims 60 units ahead along the parent's forward, so this
    // object needs a parent.
    const auto hit = Physics::raycast(cam->rayThrough(Input::pointer()));
    targetNode::node->checkForTarget(hit ? hit->point
                                         : object().position() + object().parent()->forward() * blindSearchDistance);
}

void targetingTrigger::setTapTarget(Ref<SceneObject> target)
{
    remember(target);
    lockOn(target);
}

void targetingTrigger::killedEnemy(Ref<SceneObject> enemy)
{
    // The death of another enemy leaves the lock alone.
    if (enemy == primaryTarget)
        lockOn(nullptr);
}

void targetingTrigger::remember(Ref<SceneObject> candidate)
{
    // Entries whose object is gone are cleared first, so the list does not fill up with them over
    // time. An object is listed once, however often it is offered.
    std::erase(objects, nullptr);
    if (std::ranges::count(objects, candidate) == 0)
        objects.push_back(candidate);
}

void targetingTrigger::lockOn(Ref<SceneObject> target)
{
    primaryTarget = target;
    targetingScript->setTarget(target);
}

void targetingTrigger::targetRaycast()
{
    const auto hit = Physics::raycast({object().position(), -object().forward()});
    if (!hit)
        return;
    Log::info("{}", hit->object().tag());
    if (std::ranges::count(targetTags, hit->object().tag()) == 0)
        return;
    remember(hit->object());
    // A lock that is already held stays; the new object is only remembered for a later choice.
    if (!primaryTarget)
        setNewTarget();
}

void targetingTrigger::setNewTarget()
{
    Ref<SceneObject> choice;
    // The loop does not stop at the first match, so the most recently added object that is visible
    // and in range wins, not the nearest. If none fits, choice stays empty and the current lock is
    // dropped.
    for (const Ref<SceneObject>& candidate : objects)
        if (candidate && distance(candidate->position(), object().position()) < candidateRange &&
            pWeapons->checkObjectVisibility(*candidate))
            choice = candidate;
    lockOn(choice);
}

void targetingTrigger::checkForVisible()
{
    if (!pWeapons->targetVisible())
        primaryTarget = nullptr;
}
