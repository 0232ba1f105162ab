/*
 * Decides whether a new terrain piece overlaps another, and fills it with props that suit the
 * climate. wallCheck hears the triggers and passes them to the piece's terrainManager, then has it
 * report to the generator, which keeps or destroys the piece. Separately, a terrainMarker sends
 * its request as a message to the piece above it, which picks a prop from the matching group and
 * puts it where the marker stands.
 */
#include "planet/terrain/terrainManager.h"

#include "engine/physics/Collider.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/terrain/terrainGenerator.h"

namespace {

const Registered<terrainManager, nodeManager, wallCheck, terrainMarker> registered;

// The last is taken whether it suits or not.
constexpr int mostPicks = 51;

} // namespace

void terrainManager::terrainProp::describe(Type<terrainProp>& type)
{
    type.field("prop", &terrainProp::prop)
        .field("minTemp", &terrainProp::minTemp)
        .field("maxTemp", &terrainProp::maxTemp);
}

// The message names are the values terrainMarker::request may hold. If one is renamed here,
// markers that still use the old name end in a logged fault and no prop.
void terrainManager::describe(Type<terrainManager>& type)
{
    type.field("localIntersect", &terrainManager::localIntersect)
        .field("dropPoints", &terrainManager::dropPoints)
        .field("trees", &terrainManager::trees)
        .field("plants", &terrainManager::plants)
        .field("rocksOrOther", &terrainManager::rocksOrOther)
        .field("underwater", &terrainManager::underwater)
        .field("caveCeiling", &terrainManager::caveCeiling)
        .message("spawnTree", &terrainManager::spawnTree)
        .message("spawnPlant", &terrainManager::spawnPlant)
        .message("spawnRock", &terrainManager::spawnRock)
        .message("spawnCeiling", &terrainManager::spawnCeiling)
        .message("spawnUnderwater", &terrainManager::spawnUnderwater);
}

void terrainManager::onStart()
{
    // Copied once, so later changes of the planet's temperature do not reach this piece. Props
    // requested before this runs are matched against 0.
    planetTemp = atmosphereManager::planetTemperature;
}

Ref<SceneObject> terrainManager::getDropRandomPoint() const
{
    return dropPoints.empty() ? nullptr : Random::pick(dropPoints);
}

void terrainManager::setTargets(Ref<SceneObject> intersect, Ref<SceneObject> node)
{
    targetIntersect = intersect;
    targetNode = node;
}

void terrainManager::terrainIntersect(Ref<SceneObject> other)
{
    // The neighbour it was joined to is expected to touch it and is left out. One other contact is
    // enough, and the flag is not cleared again here.
    if (!completed && other != targetIntersect)
        intersected = true;
}

void terrainManager::finishedCheckingTerrain()
{
    if (const auto generator = Scenes::find("terrainGenerator"))
        generator->get<terrainGenerator>()->checkForIntersection(object(), targetNode, intersected);
}

void terrainManager::spawnFromObjectGroup(const Group& propGroup, const SceneObject& other)
{
    if (propGroup.empty())
        return;
    const terrainProp* chosen = nullptr;
    // If one prop in ten suits, an even pick misses all 51 times in about 0.5% of cases. When none
    // suits, an unsuitable prop is still placed, so a filled group leaves no marker without a
    // prop.
    for (int pick = 0; pick < mostPicks; ++pick) {
        chosen = &Random::pick(propGroup);
        if (chosen->minTemp < planetTemp && planetTemp < chosen->maxTemp)
            break;
    }
    // Only the yaw is random; the template's own tilt is kept. The parent is the piece and not the
    // marker, which destroys itself right after asking.
    const Vec3 angles = chosen->prop->eulerAngles().withY(Random::range(-180.f, 180.f));
    instantiate(*chosen->prop, other.position(), Quat::euler(angles)).setParent(object());
}

void nodeManager::describe(Type<nodeManager>& type)
{
    type.field("disableWhenCapped", &nodeManager::disableWhenCapped);
}

void nodeManager::nodeCapped()
{
    // Joined nodes come here too, through nodeUsed, so the object is switched off whether the node
    // was walled or built on.
    if (disableWhenCapped)
        disableWhenCapped->setActive(false);
}

void wallCheck::describe(Type<wallCheck>& type)
{
    type.field("tManager", &wallCheck::tManager);
}

Ref<terrainManager> wallCheck::manager()
{
    if (!tManager && object().parent())
        tManager = object().parent()->get<terrainManager>();
    if (!tManager)
        Log::warning("terrainManager is not attached to this intersection check! ({})", object().path());
    return tManager;
}

void wallCheck::onStart()
{
    get<Collider>()->setEnabled(true);
    start(returnStatus());
}

Routine wallCheck::returnStatus()
{
    // The first wait ends the frame in which the check started, and the second gives overlaps one
    // more frame to be heard. The report is sent once, so a later contact does not change the
    // verdict.
    co_await endOfFrame();
    co_await endOfFrame();
    if (const auto piece = manager())
        piece->finishedCheckingTerrain();
}

void wallCheck::onTriggerEnter(Collider& other)
{
    if (!contains(other.object().name(), "intersectionCheck"))
        return;
    // terrainIntersect compares this object with targetIntersect, so a piece's localIntersect has
    // to be the very object that carries the collider.
    if (const auto piece = manager())
        piece->terrainIntersect(other.object());
}

void terrainMarker::describe(Type<terrainMarker>& type)
{
    type.field("request", &terrainMarker::request);
}

void terrainMarker::onStart()
{
    const auto piece = object().getAbove<terrainManager>();
    if (!piece || !piece->object().send(request, Ref<SceneObject>(object())))
        Log::fault("{}: no terrain piece above it answers '{}'", description(), request);
    object().destroy();
}
