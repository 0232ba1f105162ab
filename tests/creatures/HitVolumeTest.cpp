#include "CreatureTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace {

// How much of what is drawn of a foe takes the player's shots: a grid of rays from each side, each of which is asked
// whether it meets the drawn model, and whether the shot's own ray stops at one of the foe's volumes that take hits.
struct Cover {
    int drawn = 0;
    int drawnAndHit = 0;
    // Rays that stop at a volume of the foe and meet nothing that is drawn; `strayed` leaves out the capsule that it
    // walks with, whose size is set by how it moves.
    int bare = 0;
    int strayed = 0;
    int hits = 0;

    float share() const { return drawn ? static_cast<float>(drawnAndHit) / static_cast<float>(drawn) : 1; }
    float strayedShare() const { return hits ? static_cast<float>(strayed) / static_cast<float>(hits) : 0; }
};

using Triangle = std::array<Vec3, 3>;

struct Drawn {
    std::vector<Triangle> triangles;
    Bounds bounds;
};

// The triangles that are drawn of the foe, in the world: markers for the maps and effects are left out.
Drawn drawnOf(const SceneObject& foe)
{
    const LayerMask left = LayerMask::of({"MapIcon", "Effects", "UI"});
    Drawn drawn;
    for (const Ref<MeshRenderer>& renderer : foe.getAllBelow<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->mesh() || left.contains(renderer->object().layer()))
            continue;
        const Mesh& mesh = *renderer->mesh();
        const Mat4& matrix = renderer->object().matrix();
        for (const Mesh::Surface& surface : mesh.surfaces)
            for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
                drawn.triangles.push_back({matrix.point(mesh.vertices[surface.indices[i]].position),
                                           matrix.point(mesh.vertices[surface.indices[i + 1]].position),
                                           matrix.point(mesh.vertices[surface.indices[i + 2]].position)});
        drawn.bounds.add(renderer->bounds());
    }
    return drawn;
}

bool meets(const Ray& ray, const Triangle& t)
{
    const Vec3 a = t[1] - t[0], b = t[2] - t[0];
    const Vec3 p = cross(ray.direction, b);
    const float det = dot(a, p);
    if (std::abs(det) < 1e-9f)
        return false;
    const Vec3 s = ray.origin - t[0];
    const float u = dot(s, p) / det;
    if (u < 0 || u > 1)
        return false;
    const Vec3 q = cross(s, a);
    const float v = dot(ray.direction, q) / det;
    return v >= 0 && u + v <= 1 && dot(b, q) / det > 0;
}

// Rays along `direction` over the drawn bounds as seen from there, and a quarter of them again on each side.
Cover coverFrom(const SceneObject& foe, const Drawn& drawn, Vec3 direction)
{
    const LayerMask shots =
        LayerMask::rays & ~LayerMask::of({"Player", "Water", "Gun", "Projectile", "Effects", "MapIcon"});
    if (drawn.bounds.isEmpty())
        return {};
    const Vec3 d = direction.normalized();
    const Vec3 u = std::abs(d.y) > 0.9f ? Vec3{1, 0, 0} : cross(Vec3::up, d).normalized();
    const Vec3 v = cross(d, u);
    float uLow = infinity, uHigh = -infinity, vLow = infinity, vHigh = -infinity, near = infinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? drawn.bounds.max.x : drawn.bounds.min.x,
                     corner & 2 ? drawn.bounds.max.y : drawn.bounds.min.y,
                     corner & 4 ? drawn.bounds.max.z : drawn.bounds.min.z};
        uLow = std::min(uLow, dot(p, u)), uHigh = std::max(uHigh, dot(p, u));
        vLow = std::min(vLow, dot(p, v)), vHigh = std::max(vHigh, dot(p, v));
        near = std::min(near, dot(p, d));
    }
    constexpr int cells = 24;
    const float uStep = (uHigh - uLow) * 1.5f / cells, vStep = (vHigh - vLow) * 1.5f / cells;
    Cover cover;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const float a = uLow - (uHigh - uLow) * 0.25f + uStep * (static_cast<float>(i) + 0.5f);
            const float b = vLow - (vHigh - vLow) * 0.25f + vStep * (static_cast<float>(j) + 0.5f);
            const Ray ray{u * a + v * b + d * (near - 4), d};
            const bool seen = std::ranges::any_of(drawn.triangles, [&](const Triangle& t) { return meets(ray, t); });
            const auto stop = Physics::raycastFor("gotHit", 1.f, ray, infinity, shots);
            const bool hit = stop && stop->object().isWithin(foe) && stop->object().answers("gotHit", 1.f);
            cover.drawn += seen;
            cover.drawnAndHit += seen && hit;
            cover.hits += hit;
            cover.bare += hit && !seen;
            cover.strayed += hit && !seen && !dynamic_cast<const CharacterController*>(stop->collider.get());
        }
    return cover;
}

struct Foe {
    const char* use;
    // Where the model hangs, facing -z.
    const char* facing = "yChild";
    // The least share of the drawn body that must take hits from every side, and the most of the hits that may land
    // beside it. What is left uncovered is thin: legs, tentacles, a trunk.
    float least = 0.7f;
    float mostStrayed = 0.4f;
    // Above the floor, for a swimmer that would lie on it out of water.
    float height = 0;
};

void PrintTo(const Foe& foe, std::ostream* out)
{
    *out << foe.use;
}

// Each species in a fresh game of its own, so that what another did before it (the draws of the generator, the time
// gone by) does not change how it stands when it is measured.
class HitVolumeTest : public CreatureTest, public testing::WithParamInterface<Foe> {
protected:
    // The foe's cover from its front, its right, its back and above.
    std::array<Cover, 4> measure(const Foe& foe)
    {
        SceneObject& it = at("it");
        const SceneObject& turned = *foe.facing ? *it.find(foe.facing) : it;
        const Drawn drawn = drawnOf(it);
        std::array<Cover, 4> covers;
        const std::array<Vec3, 4> looks{turned.directionToWorld({0, 0, 1}), turned.directionToWorld({-1, 0, 0}),
                                        turned.directionToWorld({0, 0, -1}), Vec3{0, -1, 0}};
        for (std::size_t side = 0; side < looks.size(); ++side)
            covers[side] = coverFrom(it, drawn, looks[side]);
        return covers;
    }

    void expectCovered(const Foe& foe, std::string_view when)
    {
        static constexpr std::array<const char*, 4> sides{"front", "side", "back", "above"};
        const std::array<Cover, 4> covers = measure(foe);
        std::string line = fmt::format("{:<28} {:<8}", foe.use, when);
        for (std::size_t side = 0; side < covers.size(); ++side) {
            const Cover& c = covers[side];
            line +=
                fmt::format(" {} {:3.0f}% ({:3} bare, {:3} strayed)", sides[side], c.share() * 100, c.bare, c.strayed);
            EXPECT_GE(c.share(), foe.least) << foe.use << ' ' << when << " from the " << sides[side];
            EXPECT_LE(c.strayedShare(), foe.mostStrayed) << foe.use << ' ' << when << " from the " << sides[side];
        }
        fmt::print("{}\n", line);
    }
};

const Foe foes[] = {
    {"creatures/grazer"},
    {"creatures/hopper"},
    // Its long legs swing far out of any volume when it runs.
    {"creatures/strider", "yChild", 0.65f, 0.45f},
    // From the side, the box round its domed shell stands out over the rim and the legs.
    {"creatures/shellback", "yChild", 0.7f, 0.45f},
    {"creatures/tusker"},
    {"creatures/skitter"},
    {"creatures/reaper"},
    {"creatures/snuffler", "yChild", 0.65f},
    {"creatures/venomPede"},
    {"creatures/spitter"},
    {"creatures/stinger"},
    {"creatures/spiderMonkey"},
    {"creatures/dasher"},
    {"creatures/bandit"},
    {"creatures/skyRay"},
    {"creatures/blimp"},
    {"creatures/moth"},
    // Its wings are thin fans.
    {"creatures/darter", "yChild", 0.7f, 0.5f},
    {"creatures/glimmer", "yChild", 0.7f, 0.4f, 3},
    {"creatures/moonfin", "yChild", 0.7f, 0.4f, 3},
    {"creatures/snapper", "yChild", 0.7f, 0.4f, 3},
    // The solid capsule that stops the player is wider than its column.
    {"creatures/turret", "", 0.7f, 0.5f},
    // Its arms and antennae are thin; the dome, rotors and guns take shots.
    {"bosses/drone/boss", "", 0.5f},
    {"bosses/zezoze/boss", ""},
};

TEST_P(HitVolumeTest, ShotsLandWhereverAFoeIsDrawnStandingAndOnTheMove)
{
    const Foe& foe = GetParam();
    enter(fmt::format("- {{name: it, use: {}, at: [0, {}, 40]}}", foe.use, foe.height));
    run(1.5);
    expectCovered(foe, "standing");
    if (const Ref<basicGroundEnemy> mind = at("it").get<basicGroundEnemy>(); mind && mind->isEnabled()) {
        at("it").send("alerted");
        run(0.6);
        expectCovered(foe, "moving");
    }
    // On the navigation mesh its controller is off.
    if (const Ref<NavAgent> agent = at("it").get<NavAgent>()) {
        at("it").get<basicGroundEnemy>()->setEnabled(false);
        at("it").get<CharacterController>()->setEnabled(false);
        step();
        expectCovered(foe, "mesh");
    }
}

// Its root leaves the rays' layer at its death, and the volumes on its joints go with it: a body that is falling or
// dissolving neither stops the shots meant for what is behind it nor sparks and recoils under them.
TEST_P(HitVolumeTest, ADeadFoeTakesNoMoreShotsOnAnyOfItsParts)
{
    const Foe& foe = GetParam();
    enter(fmt::format("- {{name: it, use: {}, at: [0, {}, 40]}}", foe.use, foe.height));
    run(1);
    const Ref<enemyHealth> health = at("it").get<enemyHealth>();
    // The shellback's head is a weak spot, which at death only stops blocking.
    if (!health || std::string_view(foe.use) == "creatures/shellback")
        GTEST_SKIP() << foe.use << " does not die whole";
    at("it").send("gotHit", health->health + 1);
    run(0.3);
    ASSERT_TRUE(health->isDead);
    for (const Cover& cover : measure(foe))
        EXPECT_EQ(cover.hits, 0);
}

// Named after the template: creatures/grazer is creatures_grazer.
INSTANTIATE_TEST_SUITE_P(Species, HitVolumeTest, testing::ValuesIn(foes), [](const testing::TestParamInfo<Foe>& info) {
    std::string name = info.param.use;
    std::ranges::replace(name, '/', '_');
    return name;
});

} // namespace
