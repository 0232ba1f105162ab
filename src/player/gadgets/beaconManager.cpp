/*
 * Decides whether a thrown beacon may call the drop pod, and shows the answer. delayCall waits for
 * the throw to settle, then the sky, the landing nodes and the ground are checked in that order
 * until one settles the outcome. Success and failure both end in a hover with flashing, after
 * which the beacon is destroyed. Setting targetNode is what starts the hover in update.
 * beaconModel separately switches a mesh on or off after a delay.
 */
#include "player/gadgets/beaconManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "planet/props/scenePropsManager.h"
#include "space/pod/podManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<beaconManager, beaconModel> registered;

constexpr float checkDelay = 2;
constexpr int mostRetries = 7;
constexpr float podClearance = 40;
constexpr float nodeReach = 20;
constexpr float restingHeight = 0.75f;
constexpr Vec3 landingOffset{0, 0.5f, 0};
constexpr float noticeTime = 1.5f;

constexpr int flashingMaterial = 1;
constexpr int flashes = 20;
constexpr float flashTime = 0.15f;
constexpr float lingerTime = 20;
constexpr float hoverEase = 6;
constexpr float degreesPerSecond = 90;

} // namespace

void beaconManager::describe(Type<beaconManager>& type)
{
    type.field("success", &beaconManager::success)
        .field("fail", &beaconManager::fail)
        .field("radar", &beaconManager::radar);
}

void beaconManager::update()
{
    if (!targetNode)
        return;
    const float ease = Time::delta() * hoverEase;
    angle += Time::delta() * degreesPerSecond;
    object().setPosition(lerp(object().position(), *targetNode + Vec3::up, ease));
    object().setRotation(lerp(object().rotation(), Quat::euler(0, angle, 0), ease));
}

void beaconManager::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Water"))
        enteredWater = true;
}

Routine beaconManager::delayCall()
{
    co_await seconds(checkDelay);
    findClosestNode();
}

void beaconManager::findClosestNode()
{
    // Each check returns true when it has settled the matter, by a refusal as well as by a call,
    // so the ground is examined only when neither has.
    if (!checkSky() && !checkLandingNodes())
        checkGround();
}

bool beaconManager::checkSky()
{
    const auto roof = Physics::raycast({object().position(), Vec3::up});
    // Only walls and ground block the sky; anything else overhead lets the beacon pass.
    if (!roof || !(roof->object().hasTag("Wall") || roof->object().hasTag("Ground")))
        return false;
    Log::info("Beacon failed due to hitting a {} tag.", roof->object().tag());
    refuse("Sky obstructed!");
    return true;
}

bool beaconManager::checkLandingNodes()
{
    const Ref<scenePropsManager> props = scenePropsManager::props();
    if (!props)
        return false;
    const Vec3 here = object().position();
    // A parked pod is not judged by distance here; callPod turns it down with its own message.
    if (const auto pod = podManager::pod(); pod && !pod->parked && distance(here, pod->location()) < podClearance) {
        Log::info("Beacon failed due to being too close to droppod.");
        refuse("Too close to drop pod!");
        return true;
    }

    const Ref<SceneObject> node = props->getClosestNode(here);
    // A node within 20 units is enough by itself: the ground below the beacon is not examined, and
    // the pod goes to the node instead of to the beacon.
    if (node && distance(here, node->position()) < nodeReach) {
        Log::info("beacon succeeded in finding a position less than 20 units away.");
        callPod(node->position());
        return true;
    }
    if (node)
        Log::info("beacon failed in finding a position less than 20 units away.");
    else
        Log::info("Beacon failed due to no nodes being available to use");
    return false;
}

void beaconManager::checkGround()
{
    // The tag is tested before the height, so a beacon above the wrong surface is refused at once.
    // One that is 0.75 or more above proper ground is taken to be still moving and gets another
    // full round of checks 2 seconds later, up to seven times.
    const auto ground = Physics::raycast({object().position(), Vec3::down});
    if (!ground) {
        Log::info("Failed no raycast hit below.");
        start(failed());
    } else if (!ground->object().hasTag("Ground")) {
        Log::info("Failed not on ground.");
        refuse("Not landable ground!");
    } else if (ground->distance >= restingHeight) {
        // One that never settles must still go, or no other could be thrown.
        if (++checkCounter <= mostRetries)
            start(delayCall());
        else
            refuse("Not landable ground!");
    } else if (enteredWater) {
        // Touching water once is enough, even if the beacon has come to rest on ground since.
        refuse("Can't land in water!");
    } else {
        Log::info("Was able to be used because its safely on ground. Succeeding");
        callPod(object().position() + landingOffset);
    }
}

void beaconManager::callPod(Vec3 position)
{
    const auto pod = podManager::pod();
    if (pod && pod->parked) {
        refuse("No drop pod in range!");
        return;
    }
    if (pod)
        pod->goToBeacon(position);
    hoverOver(position);
    start(succeeded());
}

void beaconManager::refuse(const std::string& reason)
{
    if (notificationManager::notify())
        notificationManager::notify()->showNotification(reason, noticeTime, nullptr, false);
    start(failed());
}

void beaconManager::hoverOver(Vec3 position)
{
    targetNode = position;
    // Physics must let go of the body, or gravity would pull against the easing in update.
    get<RigidBody>()->setKinematic(true);
}

// Flashing takes 20 * 0.15 = 3 s, so the beacon goes about 23 s after the call.
Routine beaconManager::succeeded()
{
    radar->play();
    get<AudioSource>()->playOneShot(success);
    co_await flash(Color::green);
    object().destroyAfter(lingerTime);
}

Routine beaconManager::failed()
{
    // Lifts the beacon from where it is now, since a refusal has no landing place to hover over.
    hoverOver(object().position() + landingOffset);
    get<AudioSource>()->playOneShot(fail);
    co_await flash(Color::red);
    object().destroy();
}

Routine beaconManager::flash(Color signal)
{
    const Ref<MeshRenderer> rend = get<MeshRenderer>();
    const Color own = rend->material(flashingMaterial).color();
    for (int i = 0; i < flashes; ++i) {
        // Odd steps show the signal. With an even number of flashes the last step is odd, so the
        // signal colour remains while a successful beacon lingers.
        rend->material(flashingMaterial).setColor(i % 2 == 0 ? own : signal);
        co_await seconds(flashTime);
    }
}

// The delayed step applies whatever shown holds by then. After a hide with a delay of 1 and a show
// with a delay of 0, the late step shows the mesh again instead of hiding it.
void beaconModel::setShown(bool state, float delay)
{
    shown = state;
    start(applyAfter(delay));
}

Routine beaconModel::applyAfter(float delay)
{
    co_await seconds(delay);
    apply();
}

void beaconModel::apply()
{
    get<MeshRenderer>()->setEnabled(shown);
}
