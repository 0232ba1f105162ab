/*
 * Turns one closed curve into a race when the object is created. The gates and the rivals' nodes
 * are sampled from it separately, each at its own spacing, and appended to the lists of the
 * raceManager on the same object, which must therefore be there. Gates and nodes become children
 * of this object.
 */
#include "world/vehicles/raceCourse.h"

#include "engine/mesh/Curve.h"
#include "world/vehicles/raceManager.h"

namespace {

const Registered<raceCourse> registered;

void standOn(SceneObject& object, const CurvePoint& point)
{
    object.setLocalPosition(point.position);
    object.setLocalRotation(Quat::lookRotation(point.direction.flat()));
}

} // namespace

void raceCourse::describe(Type<raceCourse>& type)
{
    type.field("path", &raceCourse::path)
        .field("startLine", &raceCourse::startLine)
        .field("gate", &raceCourse::gate)
        .field("gateSpacing", &raceCourse::gateSpacing)
        .field("nodeSpacing", &raceCourse::nodeSpacing)
        .field("laneOffset", &raceCourse::laneOffset);
}

void raceCourse::onCreate()
{
    layGates(*get<raceManager>());
    layRoute(*get<raceManager>());
}

void raceCourse::layGates(raceManager& race) const
{
    const std::vector<CurvePoint> points = spacedAlong(path, gateSpacing, true);
    standOn(*startLine, points.at(0));
    // Point 0 is the lap line and the last point gets no gate either, so five points give gates 1,
    // 2 and 3. The numbers must run on without a gap, because the manager accepts only the
    // successor of a racer's last checkpoint.
    for (int number = 1; number + 1 < countOf(points); ++number) {
        SceneObject& placed = instantiateUnder(*gate, object());
        placed.setName(fmt::format("gate{}", number));
        standOn(placed, points[number]);
        placed.get<raceCheckpoint>()->checkpoint = number;
        placed.get<raceCheckpoint>()->manager = race;
        race.checkpoints.emplace_back(placed);
    }
}

void raceCourse::layRoute(raceManager& race) const
{
    const std::vector<CurvePoint> points = spacedAlong(path, nodeSpacing, true);
    for (int i = 1; i < countOf(points); ++i) {
        raceManager::raceWaypoint& group = race.waypoints.emplace_back();
        // The shift comes after standOn, so that it runs across the course: by default 0, -6 and 6
        // from the middle.
        for (const float side : {0.f, -laneOffset, laneOffset}) {
            SceneObject& node = SceneObject::create("node");
            node.setParent(object());
            standOn(node, points[i]);
            node.translateLocal(Vec3::right * side);
            group.waypoints.emplace_back(node);
        }
    }
}
