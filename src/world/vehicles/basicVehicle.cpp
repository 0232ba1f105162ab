// Boarding and leaving, the engines, and water.

#include "world/vehicles/basicVehicle.h"

#include "creatures/ground/enemyAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"
#include "world/vehicles/raceManager.h"

namespace {

const Registered<basicVehicle> registered;

// Progress a second, so getting out takes about a third of a second.
constexpr float exitRate = 3;
// How far from a wall a rider is set down.
constexpr float elbowRoom = 0.7f;
constexpr float wadingSpeed = 0.5f;
constexpr float draught = 0.5f;

} // namespace

void basicVehicle::describe(Type<basicVehicle>& type)
{
    type.field("speed", &basicVehicle::speed)
        .field("acceleration", &basicVehicle::acceleration)
        .field("slowDown", &basicVehicle::slowDown)
        .field("turnSpeed", &basicVehicle::turnSpeed)
        .field("drift", &basicVehicle::drift)
        .field("turnAcceleration", &basicVehicle::turnAcceleration)
        .field("shakeSpeed", &basicVehicle::shakeSpeed)
        .field("shakeIntensity", &basicVehicle::shakeIntensity)
        .field("idleHeight", &basicVehicle::idleHeight)
        .field("activeHeight", &basicVehicle::activeHeight)
        .field("heightChangeSpeed", &basicVehicle::heightChangeSpeed)
        .field("slopeSpeed", &basicVehicle::slopeSpeed)
        .field("heightCheck", &basicVehicle::heightCheck)
        .field("animalMount", &basicVehicle::animalMount)
        .field("useStrafe", &basicVehicle::useStrafe)
        .field("usePitch", &basicVehicle::usePitch)
        .field("matchStartingRotation", &basicVehicle::matchStartingRotation)
        .field("matchPosition", &basicVehicle::matchPosition)
        .field("matchOffset", &basicVehicle::matchOffset)
        .field("yChild", &basicVehicle::yChild)
        .field("playerPosition", &basicVehicle::playerPosition)
        .field("playerExitPosition", &basicVehicle::playerExitPosition)
        .field("enterParticle", &basicVehicle::enterParticle)
        .field("playerModel", &basicVehicle::playerModel)
        .field("exhaust", &basicVehicle::exhaust)
        .field("engineAudioSource", &basicVehicle::engineAudioSource)
        .field("collisionSound", &basicVehicle::collisionSound)
        .field("layerMask", &basicVehicle::layerMask)
        .field("gimbal", &basicVehicle::gimbal)
        .field("vehicleModel", &basicVehicle::vehicleModel)
        .field("isAI", &basicVehicle::isAI)
        .field("targetRaceManager", &basicVehicle::targetRaceManager)
        .field("collisionParticle", &basicVehicle::collisionParticle)
        .field("canDriveVehicle", &basicVehicle::canDriveVehicle)
        .field("startRaceOnEnter", &basicVehicle::startRaceOnEnter)
        .field("enemyAnim", &basicVehicle::enemyAnim)
        .field("throttleDeadzone", &basicVehicle::throttleDeadzone)
        .field("turnDeadzone", &basicVehicle::turnDeadzone)
        .field("strafeDeadzone", &basicVehicle::strafeDeadzone)
        .state("enginesRunning", &basicVehicle::enginesRunning)
        .state("destroyed", &basicVehicle::destroyed)
        .state("forwardMomentum", &basicVehicle::forwardMomentum)
        .state("inAir", &basicVehicle::inAir)
        .message("playerEnter", &basicVehicle::playerEnter)
        .message("setVehicleState", &basicVehicle::setVehicleState)
        .message("setToAI", &basicVehicle::setToAI)
        .message("enteredWater", &basicVehicle::enteredWater)
        .message("exitedWater", &basicVehicle::exitedWater)
        .message("vehicleDestroyed", &basicVehicle::vehicleDestroyed);
}

void basicVehicle::onCreate()
{
    controller = get<CharacterController>();
    moveAudioSource = get<AudioSource>();
    moveAudioSource->volume = 0;
}

// The matching comes first because the yaw is read from its result. A rival asks for its first
// node before its engines start.
void basicVehicle::onStart()
{
    if (matchStartingRotation)
        object().setEulerAngles({0, matchStartingRotation->eulerAngles().y + matchOffset, 0});
    if (matchPosition)
        object().setPosition(matchPosition->position());
    // The body is turned towards this yaw while driving. Left at zero, a vehicle placed at 90
    // degrees would swing round to 0.
    angle = object().eulerAngles().y;
    // Boarding may already have made it active, and that must not be undone here.
    if (!vehicleActive)
        setInUse(false);
    if (isAI) {
        getNewNode();
        playerEnter();
    }
}

// A rival never sets a rider, so this is false for it.
bool basicVehicle::IsPlayerInVehicle() const
{
    return target && target == playerControls::player;
}

float basicVehicle::getMagnitude() const
{
    return controller && controller->isEnabled() ? controller->velocity().length() : 0;
}

void basicVehicle::setInUse(bool state)
{
    vehicleActive = state;
    if (playerModel)
        playerModel->setActive(state);
    if (exhaust)
        state ? exhaust->play() : exhaust->stop();
}

// Boards the player, or for a rival just starts the engines. Engines that run down after a ride
// still count as running, so boarding is refused until they stop. If she left before they had
// fully started, they do not count, and she can return at once.
void basicVehicle::playerEnter()
{
    if (destroyed || enginesRunning || target)
        return;
    enterParticle->setActive(false);
    if (!isAI) {
        playerControls& controls = playerControls::ofPlayer();
        if (startRaceOnEnter)
            controls.canExitVehicle = false;
        target = playerControls::player;
        controls.enteredVehicle(this);
        target->setParent(object());
    }
    setInUse(true);
    runEngines(startEngines());
}

void basicVehicle::playerExit()
{
    start(doExit(true));
}

void basicVehicle::forcePlayerExit()
{
    // Cleared first, so that doExit neither glides her to the exit nor calls finishVehicleExit,
    // but still shuts the vehicle down.
    target = nullptr;
    start(doExit(false));
}

// The line is checked 0.7 beyond the exit, and a wall on it moves the exit to 0.7 in front of that
// wall. With the exit 2 units out and a wall at 2.3, the line of 2.7 hits and she is set down at
// 1.6.
Vec3 basicVehicle::exitPoint() const
{
    const Vec3 from = object().position();
    const Vec3 to = playerExitPosition->position();
    const Vec3 room = (to - from).normalized() * elbowRoom;
    const auto wall = Physics::linecast(from, to + room, LayerMask::all, Triggers::ignore);
    return wall ? wall->point - room : to;
}

Routine basicVehicle::doExit(bool affectPlayer)
{
    // Stops update from reading driving input and from easing the rider back to her seat, which
    // would work against the glide below.
    exiting = true;
    // The rider is tested again after each wait, since forcePlayerExit can clear her midway. Both
    // ends of the glide are taken anew each frame, so it follows a vehicle that still moves.
    for (float progress = 0; target && progress < 1;) {
        progress += exitRate * Time::delta();
        target->setPosition(lerp(object().position(), exitPoint(), progress));
        co_await endOfFrame();
    }
    if (affectPlayer && target)
        playerControls::ofPlayer().finishVehicleExit();
    setInUse(false);
    target = nullptr;
    exiting = false;
    runEngines(stopEngines());
}

// A quick leave and return would otherwise have the engines stop under the rider.
void basicVehicle::runEngines(Routine change)
{
    engineChange.stop();
    engineChange = start(std::move(change));
}

void basicVehicle::setEnginePitch(float pitch) const
{
    // The counters overshoot 0 or 1 in their last frame, hence the clamp.
    if (usePitch)
        engineAudioSource->pitch = clamp01(pitch);
}

// Takes a second, in which the pitch rises from 0 to 1. Only then is the controller enabled and
// input accepted, and a race waits for that moment too.
Routine basicVehicle::startEngines()
{
    if (!isAI)
        engineAudioSource->play();
    for (float counter = 0; counter < 1;) {
        counter += Time::delta();
        setEnginePitch(counter);
        co_await endOfFrame();
    }
    controller->setEnabled(true);
    enginesRunning = true;
    if (!isAI && startRaceOnEnter && targetRaceManager)
        targetRaceManager->startRace();
}

// The engines count as running until the second is over, so the controller stays enabled and the
// vehicle coasts and keeps its active height meanwhile.
Routine basicVehicle::stopEngines()
{
    for (float counter = 1; counter > 0;) {
        counter -= Time::delta();
        setEnginePitch(counter);
        co_await endOfFrame();
    }
    engineAudioSource->stop();
    enginesRunning = false;
    controller->setEnabled(false);
    moveAudioSource->volume = 0;
    // A wreck does not invite boarding again.
    enterParticle->setActive(!destroyed);
}

void basicVehicle::setVehicleState(bool state)
{
    Log::info("VEHICLE SET TO: {}", state ? "True" : "False");
    // In update this holds back only the driving input: the vehicle still hovers and coasts, and
    // leaving is still read.
    canDriveVehicle = state;
}

void basicVehicle::moveTo(const SceneObject& place)
{
    object().setPosition(place.position());
    object().setRotation(place.rotation());
    // Without this the steering would turn it back to the yaw it had before the move.
    angle = object().eulerAngles().y;
}

void basicVehicle::getNewNode()
{
    targetNode = targetRaceManager->getNextNode(targetNode);
}

void basicVehicle::setToAI()
{
    // At the default speed of 40 this gives 80 degrees a second.
    turnSpeed = 2 * speed;
    // Must be set before playerEnter, which would otherwise put the player aboard. If the engines
    // already run, that call returns at once and they simply keep going.
    isAI = true;
    getNewNode();
    playerEnter();
}

void basicVehicle::enteredWater()
{
    if (animalMount)
        targetWater = wadingSpeed;
    // Entering at height 10 with an active height of 2.5 puts the level at 10 - 2.5 - 0.5 = 7.
    // Hovering 2.5 above that, it settles at 9.5, half a unit lower than it came in.
    yClamp = object().position().y - activeHeight - draught;
    if (enemyAnim)
        enemyAnim->setWaterState(true);
}

void basicVehicle::exitedWater()
{
    // From here the ground below sets the height again, and a fall becomes possible.
    yClamp.reset();
    targetWater = 1;
    if (enemyAnim)
        enemyAnim->setWaterState(false);
}

// Sets flags only: driving input ends and later boarding is refused, while a rider stays aboard
// and the engines run on until an exit.
void basicVehicle::vehicleDestroyed()
{
    canDriveVehicle = false;
    destroyed = true;
}
