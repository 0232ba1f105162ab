#include "story/characters/interactiveNPC.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace {

const Registered<interactiveNPC, npcWorkObject> registered;

struct Span {
    float least;
    float most;

    float draw() const { return Random::range(least, most); }
};

constexpr Span noticeRadius{2.25f, 2.75f};
constexpr float resizeDelay = 1;
constexpr float groundedFall = -0.5f;
constexpr float fallAcceleration = 3;

constexpr Span walkTime{3, 7};
constexpr float walkHomeTime = 12;
constexpr float arrivalDistance = 1.25f;
constexpr float rayInterval = 0.25f;
constexpr float obstacleDistance = 2;
constexpr float detourTime = 5;
constexpr float stepAway = 4;

constexpr Span meetingTime{15, 45};
// So that one of the two ends the meeting for both.
constexpr float partnerLead = 0.25f;
constexpr Span greetingDelay{0.5f, 3};
constexpr float gestureInterval = 1;
constexpr float gestureHold = 0.5f;
constexpr float restAfterMeeting = 5;

constexpr float workTime = 20;
constexpr float workArrivalDistance = 0.25f;
constexpr float workGestureDelay = 1.5f;

// Counts a timer down by this frame.
bool runsOut(float& timeLeft)
{
    timeLeft -= Time::delta();
    return timeLeft <= 0;
}

} // namespace

void npcWorkObject::describe(Type<npcWorkObject>& type)
{
    using T = npcWorkObject;
    type.field("workAnimation", &T::workAnimation)
        .field("workPosition", &T::workPosition)
        .field("workTarget", &T::workTarget)
        .state("inUse", &T::inUse);
}

void npcWorkObject::onTriggerEnter(Collider& other)
{
    if (!inUse && other.object().hasTag("NPC"))
        checkSetup(other.object());
}

void npcWorkObject::checkSetup(SceneObject& other)
{
    if (const auto worker = other.get<interactiveNPC>())
        inUse = worker->setToWork(workAnimation, workPosition, workTarget, this);
}

void interactiveNPC::describe(Type<interactiveNPC>& type)
{
    using T = interactiveNPC;
    type.base<StationCharacter>()
        .field("walkSpeed", &T::walkSpeed)
        .field("idleMin", &T::idleMin)
        .field("idleMax", &T::idleMax)
        .field("maxStrayDistance", &T::maxStrayDistance)
        .field("randomDistanceRange", &T::randomDistanceRange)
        .field("targetAnimator", &T::targetAnimator)
        .field("animatorGestures", &T::animatorGestures)
        .field("activateOnInteract", &T::activateOnInteract)
        .state("interacting", &T::interacting)
        .state("working", &T::working)
        .state("walking", &T::walking)
        .message("setWalkState", &T::setWalkState)
        .message("doWorkGesture", &T::doWorkGesture);
}

void interactiveNPC::onStart()
{
    StationCharacter::onStart();
    controller = get<CharacterController>();
    origPos = flatPosition();
    start(delayColliderResizing());
}

Routine interactiveNPC::delayColliderResizing()
{
    co_await seconds(resizeDelay);
    if (const auto volume = get<SphereCollider>())
        volume->setRadius(noticeRadius.draw());
}

void interactiveNPC::update()
{
    gravity = controller->isGrounded() ? groundedFall : gravity - fallAcceleration * Time::delta();
    if (interacting)
        advance(working ? work() : meet());
    else
        advance(walking ? walk() : idle());
}

void interactiveNPC::advance(Vec3 move)
{
    const Vec3 step = Vec3{move.x * walkSpeed, gravity, move.z * walkSpeed} * Time::delta();
    if (step != Vec3{})
        controller->move(step);
    if (targetAnimator)
        targetAnimator->setFloat("speed", controller->velocity().length());
}

Vec3 interactiveNPC::idle()
{
    if (runsOut(counter))
        setWalkState(true);
    return {};
}

Vec3 interactiveNPC::walk()
{
    const Vec3 move = facing();
    rotateToTarget();
    if (runsOut(counter) || distance(flatPosition(), targetPos) <= arrivalDistance)
        setWalkState(false);
    rayCounter += Time::delta();
    if (rayCounter > rayInterval) {
        rayCounter = 0;
        checkRay();
    }
    return move;
}

void interactiveNPC::setWalkState(bool state)
{
    walking = state;
    counter = state ? walkTime.draw() : Random::range(idleMin, idleMax);
    if (state)
        setNewDestination();
}

void interactiveNPC::setNewDestination()
{
    walking = true;
    if (distance(flatPosition(), origPos) < maxStrayDistance) {
        const Span offset{-randomDistanceRange, randomDistanceRange};
        targetPos = flatPosition() + Vec3{offset.draw(), 0, offset.draw()};
    } else {
        counter = walkHomeTime;
        targetPos = origPos;
    }
}

// Volumes are no obstacles, or it would shy away from every work spot and everybody it could meet.
void interactiveNPC::checkRay()
{
    if (!Physics::raycast({object().position(), facing()}, obstacleDistance, LayerMask::all, Triggers::ignore))
        return;
    targetPos = flatVector3(object().position() - facing() * stepAway);
    counter = detourTime;
}

void interactiveNPC::onTriggerEnter(Collider& other)
{
    SceneObject& visitor = other.object();
    if (canInteract && !interacting && visitor.hasTag("NPC") && &visitor != &object())
        offerMeeting(visitor);
    if (!interacting && visitor.hasTag("Player"))
        setHeadState(visitor);
}

void interactiveNPC::offerMeeting(SceneObject& other)
{
    const float time = meetingTime.draw();
    const auto partner = other.get<interactiveNPC>();
    if (!partner || partner->interacting)
        return;
    setInteractiveTarget(other, time);
    partner->setInteractiveTarget(object(), time - partnerLead);
}

void interactiveNPC::setInteractiveTarget(Ref<SceneObject> other, float time)
{
    if (!other) {
        if (!interactiveTarget)
            return;
        if (const auto partner = interactiveTarget->get<interactiveNPC>())
            partner->forceStop();
        return forceStop();
    }
    if (other == &object())
        return;
    firstGesture = false;
    interactiveTarget = other;
    if (activateOnInteract)
        activateOnInteract->setActive(true);
    interacting = true;
    gestureDelay = greetingDelay.draw();
    interactTime = time;
    targetPos = flatVector3(other->position());
    setHeadState(other);
}

Vec3 interactiveNPC::meet()
{
    rotateToTarget();
    if (runsOut(gestureDelay))
        doGesture();
    if (runsOut(interactTime))
        setInteractiveTarget(nullptr, 0);
    return {};
}

void interactiveNPC::forceStop()
{
    interactiveTarget = nullptr;
    if (activateOnInteract)
        activateOnInteract->setActive(false);
    interacting = false;
    setWalkState(false);
    start(resetInteract());
}

Routine interactiveNPC::resetInteract()
{
    canInteract = false;
    co_await seconds(restAfterMeeting);
    canInteract = true;
}

void interactiveNPC::doGesture()
{
    gestureDelay = gestureInterval;
    const int index = Random::range(0, countOf(animatorGestures));
    const bool greeted = std::exchange(firstGesture, true);
    start(applyGesture(greeted && !animatorGestures.empty() ? animatorGestures[index] : "wave"));
}

Routine interactiveNPC::applyGesture(std::string param)
{
    if (!targetAnimator)
        co_return;
    const float hold = working ? interactTime - gestureHold : gestureHold;
    targetAnimator->setBool(param, true);
    co_await seconds(hold);
    targetAnimator->setBool(param, false);
}

bool interactiveNPC::setToWork(const std::string& workType, Ref<SceneObject> walkPos, Ref<SceneObject> rotPos,
                               Ref<npcWorkObject> w)
{
    interactTime = workTime;
    workAnimType = workType;
    if (interacting)
        return false;
    working = interacting = true;
    workWalkPosition = walkPos;
    workRotPosition = rotPos;
    curWorkObj = w;
    targetPos = walkPos->position();
    return true;
}

Vec3 interactiveNPC::work()
{
    rotateToTarget();
    if (workWalkPosition && distance(flatPosition(), flatVector3(targetPos)) <= workArrivalDistance) {
        workWalkPosition = nullptr;
        gestureDelay = workGestureDelay;
        targetPos = workRotPosition->position();
    }
    const Vec3 move = workWalkPosition ? facing() : Vec3{};
    if (!workWalkPosition && runsOut(gestureDelay))
        doWorkGesture();
    if (runsOut(interactTime))
        stopWorking();
    return move;
}

void interactiveNPC::doWorkGesture()
{
    gestureDelay = workTime;
    start(applyGesture(workAnimType));
}

void interactiveNPC::stopWorking()
{
    forceStop();
    working = false;
    workWalkPosition = workRotPosition = nullptr;
    if (const auto spot = std::exchange(curWorkObj, nullptr))
        spot->setWorkingState(false);
    counter = walkTime.draw();
    walking = true;
    targetPos = flatVector3(object().position() + facing() * stepAway);
}
