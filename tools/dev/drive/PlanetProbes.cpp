// What journeys ask about a generated planet.

#include "dev/drive/Journey.h"
#include "engine/physics/Physics.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"
#include "planet/names/treeScanCreator.h"
#include "planet/props/scenePropsManager.h"
#include "planet/terrain/terrainGenerator.h"
#include "planet/terrain/terrainManager.h"
#include "planet/weather/weatherManager.h"

namespace dev {
namespace {

// Pieces are only ever turned by right angles, so their boxes stay square to the axes.
std::vector<Bounds> footprint(const terrainManager& piece)
{
    std::vector<Bounds> boxes;
    // A piece without `localIntersect` gets no boxes, and so overlaps nothing.
    if (piece.localIntersect)
        for (const Ref<BoxCollider>& box : piece.localIntersect->getAll<BoxCollider>())
            boxes.push_back(
                Bounds::around(box->center(), box->size() - Vec3::one * 0.2f).transformed(box->object().matrix()));
    return boxes;
}

bool overlap(const terrainManager& a, const terrainManager& b)
{
    // A piece may meet the one it is attached to, whichever of the two names the other as its
    // target. Two pieces with the same `localIntersect`, or both without one, are not compared
    // either.
    if (a.localIntersect == b.localIntersect || a.targetIntersect == b.localIntersect ||
        b.targetIntersect == a.localIntersect)
        return false;
    const auto others = footprint(b);
    return std::ranges::any_of(footprint(a), [&](const Bounds& box) {
        return std::ranges::any_of(others, [&](const Bounds& other) { return box.overlaps(other); });
    });
}

bool hasGroundAt(Vec3 point)
{
    // Starts 60 above the point and ends 1 below it. The hit must be tagged as ground and lie
    // within 0.5 of the point, so terrain found well above it gives false.
    const auto hit = Physics::raycast({point + Vec3::up * 60, Vec3::down}, 61, LayerMask::of({"Terrain"}));
    return hit && hit->object().hasTag("Ground") && distance(hit->point, point) < 0.5f;
}

bool isFencedIn(Vec3 point)
{
    // Casts 36 rays, at 3, 13 and so on up to 353 degrees. They start 40 above the point, so what
    // fences it in must reach higher than that. One ray that meets nothing within 5000 is enough
    // for false.
    for (float yaw = 3; yaw < 360; yaw += 10) {
        const Ray outward{point + Vec3::up * 40, Quat::euler(0, yaw, 0) * Vec3::forward};
        if (!Physics::raycast(outward, 5000, LayerMask::only(Layer::ignoreRays), Triggers::ignore))
            return false;
    }
    return true;
}

// "none", or the first thing that is wrong with the grown terrain.
std::string terrainFault(Journey&, Words&)
{
    const auto pieces = Scenes::findAll<terrainManager>();
    for (const auto& piece : pieces) {
        for (const auto& other : pieces)
            if (piece != other && overlap(*piece, *other))
                return piece->object().name() + " overlaps " + other->object().name();
        // Each join needs ground one step ahead and one step behind. The fence is then tested from
        // the step behind.
        for (const auto& node : piece->object().getAllBelow<nodeManager>(Search::all)) {
            const SceneObject& join = node->object();
            const Vec3 step = join.forward();
            if (!hasGroundAt(join.position() + step) || !hasGroundAt(join.position() - step))
                return join.path() + " is neither joined nor walled";
            if (!isFencedIn(join.position() - step))
                return "there is a way out near " + join.path();
        }
    }
    const auto dropPoint = Scenes::find<terrainGenerator>()->dropPoint;
    // A missing drop point is reported in the same way as one that is off the ground.
    return dropPoint && hasGroundAt(dropPoint->position()) ? "none" : "the drop point is not on the ground";
}

// All that the seed promises to repeat.
std::string planetRecord(Journey&, Words&)
{
    // All goes into one text, so two runs can be compared as a whole. Anything added here must
    // follow from the seed alone, and not from how many frames have been played.
    const SceneObject& dropPoint = *Scenes::find<terrainGenerator>()->dropPoint;
    const weatherManager& weather = *weatherManager::weatherSys();
    std::string record =
        fmt::format("biome {}; {}; time {}; colours {} {}; weather {} {};", scenePropsManager::currentBiome,
                    dropPoint.path(), atmosphereManager::timeOfDay, toText(colorManager::groundColor),
                    toText(colorManager::fogColor), weather.curWeather, weather.canUseWeather);
    for (const catalogPage::scanInfo& flora : treeScanCreator::creator->treeScans)
        record += fmt::format(" {} ({}, {})", flora.name, flora.dataType, flora.value);
    // The names are in the order of the children, so a different order makes a different record.
    if (const auto props = scenePropsManager::props())
        for (const Ref<SceneObject>& pooled : props->object().children())
            record += " " + pooled->name();
    return record;
}

const Register<Probe> probes{{"terrainfault", terrainFault}, {"planetrecord", planetRecord}};

} // namespace
} // namespace dev
