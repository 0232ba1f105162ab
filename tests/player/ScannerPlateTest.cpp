#include "WeaponsTest.h"

#include "economy/scanning/playerScanner.h"
#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Text.h"

namespace {

using Triangle = std::array<Vec2, 3>;

// The triangles of the gun and of the hand that holds it, as they lie on the screen.
std::vector<Triangle> gunOnScreen()
{
    const Camera& camera = *playerControls::player->find("head/Main Camera/gunCamera")->get<Camera>();
    std::vector<Triangle> triangles;
    for (const Ref<MeshRenderer>& part :
         playerControls::player->find("head/Main Camera/weaponMount")->getAllBelow<MeshRenderer>()) {
        if (!part->isEnabled() || !part->mesh())
            continue;
        const Mesh& mesh = *part->mesh();
        const auto onScreen = [&](std::uint32_t index) {
            return camera.worldToScreen(part->object().pointToWorld(mesh.vertices[index].position)).xy();
        };
        for (const Mesh::Surface& surface : mesh.surfaces)
            for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
                triangles.push_back(
                    {onScreen(surface.indices[i]), onScreen(surface.indices[i + 1]), onScreen(surface.indices[i + 2])});
    }
    return triangles;
}

// By separating axes: those of the rectangle, then the normal of each of the triangle's sides.
bool overlap(const Triangle& triangle, Rect rect)
{
    const auto apart = [&](Vec2 axis) {
        const auto span = [&](std::initializer_list<Vec2> points) {
            std::pair range{infinity, -infinity};
            for (const Vec2 point : points)
                range = {std::min(range.first, dot(point, axis)), std::max(range.second, dot(point, axis))};
            return range;
        };
        const auto [low, high] = span({triangle[0], triangle[1], triangle[2]});
        const auto [from, to] = span({rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}});
        return high <= from || to <= low;
    };
    if (apart({1, 0}) || apart({0, 1}))
        return false;
    for (int side = 0; side < 3; ++side) {
        const Vec2 along = triangle[(side + 1) % 3] - triangle[side];
        if (apart({-along.y, along.x}))
            return false;
    }
    return true;
}

// The longest result that a scan gives reads whole, on one line, on the screen and on its plate, and no part of the
// gun or of the hand comes over the plate, whatever the screen's shape: while she walks, and while the gun lags behind
// a jump, down as she rises and up, as far as it goes, as she falls from it onto lower ground.
TEST_F(WeaponsTest, TheScannersLongestResultStandsClearOfTheGun)
{
    enter();
    take(scanner);
    Text& result = *playerControls::player->get<playerScanner>()->scanText;
    // Two letters longer than the longest that a name can make, and in broad ones.
    result.text = "ALREADY OWN WEATHERED SHRAAWOOMBLOOTH.";
    const Widget& plate = *result.object().parent()->get<Widget>();
    const SceneObject& hand = *playerControls::player->find("head/Main Camera/weaponMount/hand");
    const float rest = hand.localPosition().y;
    const Vec3 start = playerControls::player->position();
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}, {1280, 1024}, {800, 600}}) {
        Screen::resize(width, height);
        playerControls::player->setPosition(start);
        DeviceEvents::key(Key::w, true);
        float highest = rest;
        for (int frame = 0; frame < 200; ++frame) {
            DeviceEvents::key(Key::space, frame == 60);
            if (frame == 75)
                playerControls::player->translate({0, 6, 0});
            step();
            highest = std::max(highest, hand.localPosition().y);
            const Rect back = plate.screenRect();
            const Rect line = result.object().get<Widget>()->screenRect();
            ASSERT_TRUE(back.min.x >= 0 && back.max.x <= width && back.min.y >= 0 && back.max.y <= height) << width;
            ASSERT_TRUE(line.min.x >= back.min.x && line.max.x <= back.max.x && result.lineStarts().size() == 1);
            const std::vector<Triangle> gun = gunOnScreen();
            ASSERT_FALSE(std::ranges::any_of(gun, [&](const Triangle& part) { return overlap(part, back); }))
                << width << "x" << height << " frame " << frame;
        }
        EXPECT_NEAR(highest - rest, 0.03f, 0.002f) << width;
        DeviceEvents::releaseAll();
        run(1);
    }
}

} // namespace
