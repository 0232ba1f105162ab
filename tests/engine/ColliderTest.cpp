#include "PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ColliderTest : public PhysicsTest {
protected:
    static SphereCollider& sensor(Vec3 center, float radius, std::string name)
    {
        auto& collider = place<SphereCollider>(center, std::move(name));
        collider.setRadius(radius);
        collider.setTrigger(true);
        return collider;
    }

    static float rayLength(Vec3 from, Vec3 direction)
    {
        const auto hit = Physics::raycast({from, direction});
        return hit ? hit->distance : -1;
    }
};

TEST_F(ColliderTest, TriggersMeetWithoutAPhysicsStep)
{
    Time::setScale(0);
    auto& zone = sensor({}, 1, "zone");
    auto& probe = box({5, 0, 0}, Vec3::one, "probe");
    probe.setTrigger(true);
    auto& log = zone.object().add<ContactLog>();
    auto& probeLog = probe.object().add<ContactLog>();
    probeLog.setEnabled(false);
    const auto heard = [&] {
        step(2);
        return log.take();
    };

    EXPECT_THAT(heard(), IsEmpty());
    zone.setRadius(4.6f);
    EXPECT_THAT(heard(), ElementsAre("enter probe"));
    EXPECT_THAT(probeLog.take(), ElementsAre("enter zone"));
    probe.object().setPosition({});
    probe.object().setParent(SceneObject::create("holder"));
    EXPECT_THAT(heard(), IsEmpty());
    probe.object().setActive(false);
    probe.object().setActive(true);
    EXPECT_THAT(heard(), ElementsAre("enter probe"));
    zone.setRadius(0);
    EXPECT_THAT(heard(), ElementsAre("exit probe"));
    zone.setRadius(1);
    EXPECT_THAT(heard(), ElementsAre("enter probe"));
    at("holder").setLocalScale(Vec3::zero);
    EXPECT_THAT(heard(), ElementsAre("exit probe"));
    at("holder").setLocalScale(Vec3::one);
    EXPECT_THAT(heard(), ElementsAre("enter probe"));
    EXPECT_EQ(log.stays, 0);

    Time::setScale(1);
    run(0.2);
    EXPECT_EQ(log.stays, 10);
    probe.object().destroy();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(ColliderTest, ATriggerWithoutContactsIsFoundByRaysAndQueriesAlone)
{
    load(R"(
objects:
- {name: hits, components: {BoxCollider: {size: 2, trigger: true, contacts: false}}}
- {name: zone, components: {SphereCollider: {radius: 3, trigger: true}}}
- {name: walker, components: {CharacterController: }})");
    auto& hits = at("hits").add<ContactLog>();
    auto& zone = at("zone").add<ContactLog>();
    run(0.1);
    EXPECT_THAT(hits.take(), IsEmpty());
    EXPECT_THAT(zone.take(), ElementsAre("enter walker"));
    EXPECT_EQ(hits.stays, 0);

    std::vector<std::string> found;
    for (const RayHit& hit : Physics::raycastAll({{-10, 0, 0}, {1, 0, 0}}))
        found.push_back(hit.object().name());
    EXPECT_THAT(found, ElementsAre("zone", "hits", "walker"));
    EXPECT_EQ(Physics::overlapSphere({0.45f, 0, 0}, 0.05f).size(), 3);
}

// Such volumes follow animated joints and are caught up with only by the queries that may meet them: whatever a
// query does not look at, the next one must still find where it is now, and never where it was.
TEST_F(ColliderTest, ATriggerWithoutContactsIsFoundWhereItIsNowAfterAnyChange)
{
    load(R"(
objects:
- {name: body, children: [{name: joint, components: {BoxCollider: {size: 1, center: [0, 0, 4], trigger: true, contacts: false}}}]}
- {name: wall, at: [0, 0, 20], components: {BoxCollider: {size: [40, 1, 1]}}})");
    SceneObject& body = at("body");
    SceneObject& joint = at("body/joint");
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->object().name() : "nothing"; };
    const auto across = [&](Vec3 at, LayerMask mask = LayerMask::rays) {
        return nameOf(Physics::raycast({at + Vec3{-5, 0, 0}, Vec3::right}, 10, mask));
    };
    EXPECT_EQ(across({0, 0, 4}), "joint");

    // Moved far off: a short ray where it was, which does not come near where it is, must not see it there.
    body.setPosition({100, 0, 0});
    EXPECT_EQ(across({0, 0, 4}), "nothing");
    EXPECT_EQ(across({100, 0, 4}), "joint");
    // Turned about its joint, and stretched: the box lies twice as far off, to the side.
    joint.setLocalRotation(Quat::euler({0, 90, 0}));
    body.setLocalScale(Vec3::one * 2);
    EXPECT_EQ(across({100, 0, 4}), "nothing");
    EXPECT_NEAR(Physics::raycast({{108, 0, -5}, Vec3::forward})->distance, 4, 1e-3f);
    // Steps in between do not lose it.
    body.setPosition({0, 0, 0});
    step(2);
    EXPECT_NEAR(Physics::raycast({{8, 0, -5}, Vec3::forward})->distance, 4, 1e-3f);

    // A layer that changes while it waits.
    body.translate({0, 0, 1});
    joint.setLayer(Layer::ignoreRays);
    EXPECT_EQ(across({8, 0, 1}), "nothing");
    EXPECT_EQ(across({8, 0, 1}, LayerMask::all), "joint");
    joint.setLayer(Layer::standard);

    // A ray that passes it by for what is behind.
    const Ray ahead{{8, 0, -5}, Vec3::forward};
    EXPECT_EQ(nameOf(Physics::raycast(ahead)), "joint");
    EXPECT_EQ(nameOf(Physics::raycast(ahead, infinity,
                                      [](const Collider& collider) { return collider.object().name() != "joint"; })),
              "wall");
    // One that passes by all that it is cast from leaves that stale, and still finds it from elsewhere.
    body.translate({0, 0, 0.5f});
    EXPECT_EQ(nameOf(Physics::raycastPast(body, ahead)), "wall");
    EXPECT_NEAR(Physics::raycast(ahead)->distance, 5.5f, 1e-3f);

    // Gone while it waits.
    body.translate({0, 0, 1});
    joint.destroy();
    step();
    EXPECT_EQ(across({8, 0, 2.5f}), "nothing");
}

// A row laid out at once is balanced; boxes added one at a time beyond its end, each found by a ray before the next,
// hang in a chain deeper than a search keeps in its own list of branches to come back to.
TEST_F(ColliderTest, ARaySeesEveryBoxOfARowThatGrewOneAtATime)
{
    constexpr int laidOut = 400, added = 170;
    for (int i = 0; i < laidOut; ++i)
        box({2.f * static_cast<float>(i), 0, 0}, Vec3::one);
    for (int i = laidOut; i < laidOut + added; ++i) {
        box({2.f * static_cast<float>(i), 0, 0}, Vec3::one, "last");
        ASSERT_EQ(rayLength({2.f * static_cast<float>(i), 0, -5}, Vec3::forward), 4.5f);
    }
    const float end = 2.f * (laidOut + added);
    EXPECT_EQ(Physics::raycastAll({{end, 0, 0}, Vec3::left}).size(), laidOut + added);
    EXPECT_EQ(Physics::raycastAll({{-2, 0, 0}, Vec3::right}).size(), laidOut + added);
    EXPECT_EQ(rayLength({end, 0, 0}, Vec3::left), 1.5f);
    EXPECT_EQ(rayLength({-2, 0, 0}, Vec3::right), 1.5f);
}

TEST_F(ColliderTest, TriggersThatStayInPlaceStillHearOfWhatTheyNoticeAnew)
{
    Time::setScale(0);
    auto& zone = sensor({}, 2, "zone");
    auto& other = sensor({1, 0, 0}, 1, "other");
    box({0, -1.5f, 0}, {4, 1, 4}, "floor");
    auto& log = zone.object().add<ContactLog>();
    const auto heard = [&] {
        step(2);
        return log.take();
    };

    EXPECT_THAT(heard(), ElementsAre("enter other"));
    Physics::ignorePair(zone, other);
    EXPECT_THAT(heard(), ElementsAre("exit other"));
    Physics::ignorePair(zone, other, false);
    EXPECT_THAT(heard(), ElementsAre("enter other"));
    zone.object().add<RigidBody>().setKinematic(true);
    EXPECT_THAT(heard(), ElementsAre("enter floor"));
    zone.object().setPosition({});
    EXPECT_THAT(heard(), IsEmpty());
}

// The walker and the lift stand as far from the blast, so the one enabled first is heard of first.
TEST_F(ColliderTest, TriggersNoticeSceneryOnlyFromARigidBodyAndHearOfEqualNeighboursInOrderOfEnabling)
{
    auto& ground = terrain(2, level);
    auto& walker = place<CharacterController>({2, 0, 0}, "walker");
    auto& lift = box({-2, 0, 0}, Vec3::one, "lift");
    lift.object().add<RigidBody>().setKinematic(true);
    auto& blast = sensor({}, 3, "blast");
    auto& ignored = sensor({}, 1, "ignored");
    Physics::ignorePair(blast, ignored);
    auto& log = blast.object().add<ContactLog>();
    // What a sweep of the trigger is told it may meet.
    const auto meets = [&] {
        std::vector<std::string> met;
        for (const Collider* other : std::initializer_list<const Collider*>{&ground, &walker, &lift, &ignored, &blast})
            if (Physics::triggersMeet(blast, *other))
                met.push_back(other->object().name());
        return met;
    };
    step();
    EXPECT_THAT(log.take(), ElementsAre("enter walker", "enter lift"));
    EXPECT_THAT(meets(), ElementsAre("walker", "lift"));
    blast.object().add<RigidBody>().setKinematic(true);
    step();
    EXPECT_THAT(log.take(), ElementsAre("enter terrain"));
    EXPECT_THAT(meets(), ElementsAre("terrain", "walker", "lift"));
}

// What a trigger meets in one go reaches it nearest first, whichever was made first.
TEST_F(ColliderTest, ATriggerHearsOfWhatIsNearestToItFirst)
{
    class Heard : public Component {
    public:
        std::vector<std::string> entered;
        std::vector<std::string> stayed;

    private:
        void onTriggerEnter(Collider& other) override { entered.push_back(other.object().name()); }
        void onTriggerStay(Collider& other) override { stayed.push_back(other.object().name()); }
    };
    for (const auto& [name, place] : {std::pair{"far", 9.f}, {"middle", 5.f}, {"near", 2.f}})
        box({0, 0, place}, Vec3::one, name);
    auto& probe = box({}, Vec3::zero, "probe");
    probe.setTrigger(true);
    probe.object().add<RigidBody>().setKinematic(true);
    Heard& heard = probe.object().add<Heard>();
    step(3);
    EXPECT_THAT(heard.entered, IsEmpty());
    // Reaching out from the probe's own position, as a search does.
    probe.setSize({2, 2, 20});
    probe.setCenter({0, 0, 10});
    step(3);
    EXPECT_THAT(heard.entered, ElementsAre("near", "middle", "far"));
    ASSERT_GE(heard.stayed.size(), 3U);
    EXPECT_THAT(std::span(heard.stayed).first(3), ElementsAre("near", "middle", "far"));
}

TEST_F(ColliderTest, APickupThatSwitchesItselfOffIsTakenOnce)
{
    class Pickup : public Component {
        void onTriggerEnter(Collider&) override { object().setActive(false); }
    };
    sensor({}, 2, "coin").object().add<Pickup>();
    auto& first = place<CharacterController>(Vec3::left).object().add<ContactLog>();
    auto& second = place<CharacterController>(Vec3::right).object().add<ContactLog>();
    step(3);
    EXPECT_THAT(first.take(), ElementsAre("enter coin"));
    EXPECT_THAT(second.take(), IsEmpty());
}

TEST_F(ColliderTest, RaysSeeEveryShapeAsItIsNowButNotFromInside)
{
    load(R"(objects:
      - {name: box, at: [0, 0, 10], turn: 90, scale: [-4, 1, 1], components: {BoxCollider: {size: [1, 2, 2]}}}
      - {name: ball, at: [10, 0, 10], scale: [1, 3, 1], components: {SphereCollider: {center: [0, 0, 1]}}}
      - {name: log, at: [20, 0, 10], components: {CapsuleCollider: {axis: z, height: 6}}}
      - {name: walker, at: [30, 0, 10], turn: [90, 0, 0], components: {CharacterController: {}}})");
    auto& gem = place<MeshCollider>({40, 0, 10});
    gem.setMesh(terrainMesh(1, [](float x, float z) { return x == 0 && z == 0 ? 1.f : -1.f; }), true);

    for (const auto& [x, length] : {std::pair(0.f, 8.f), {10.f, 9.5f}, {20.f, 7.f}, {30.f, 9.5f}, {40.f, 9.5f}}) {
        EXPECT_NEAR(rayLength({x, 0, 0}, {0, 0, 7}), length, 1e-3f) << x;
        EXPECT_EQ(rayLength({x, 0, 10}, Vec3::forward), -1) << x;
        EXPECT_NEAR(Physics::sphereCast({{x, 0, -100}}, 0.01f, infinity).value().distance, length + 99.99f, 0.01f);
    }
    at("box").translate({0, 0, 90000});
    EXPECT_NEAR(rayLength({}, Vec3::forward), 90008, 0.1f);
    EXPECT_EQ(rayLength({}, {}), -1);
}

TEST_F(ColliderTest, ScaledMeshesAreHitFromBothSidesAndOnTheirSeams)
{
    const Asset<Mesh> slope = terrainMesh(2, [](float x, float) { return x; });
    auto& collider = make<MeshCollider>();
    collider.setMesh(slope);
    collider.object().setLocalScale({10, 5, 1});
    EXPECT_NEAR(rayLength({10, 20, 1}, Vec3::down), 15, 1e-3f);
    EXPECT_THAT(Physics::raycast({{10, -20, 1}, Vec3::up})->normal, IsNear(Vec3{1, -2, 0}.normalized(), 1e-3f));

    for (Vertex& vertex : slope->vertices)
        vertex.position.y = 1;
    slope->changed();
    collider.setMesh(slope);
    EXPECT_NEAR(rayLength({0, 20, 0}, Vec3::down), 15, 1e-3f);
    EXPECT_THAT(collider.closestPoint({30, 9, 0}), IsNear(Vec3{20, 5, 0}, 1e-3f));
}

TEST_F(ColliderTest, QueriesFilterByLayerAndTrigger)
{
    box({0, 0, 9}, Vec3::one, "wall");
    sensor({0, 0, 6}, 1, "zone");
    box({0, 0, 3}, Vec3::one, "glass").object().setLayer(Layer::ignoreRays);
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->object().name() : "nothing"; };

    EXPECT_EQ(nameOf(Physics::raycast({})), "zone");
    EXPECT_EQ(nameOf(Physics::raycast({}, infinity, LayerMask::all)), "glass");
    EXPECT_EQ(nameOf(Physics::raycast({}, infinity, LayerMask::rays, Triggers::ignore)), "wall");
    EXPECT_EQ(nameOf(Physics::linecast({}, {0, 0, 4.9f})), "nothing");
    std::vector<std::string> all;
    std::ranges::transform(Physics::raycastAll({}, infinity, LayerMask::all), std::back_inserter(all), nameOf);
    EXPECT_THAT(all, ElementsAre("glass", "zone", "wall"));
    EXPECT_EQ(Physics::overlapSphere({0, 0, 6}, 2.6f).size(), 3u);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 6}, 2.4f, LayerMask::all, Triggers::ignore).size(), 0u);

    // A trigger that rays skip is seen again once it is moved to a layer that they see, and the other way round.
    SceneObject& shade = sensor({0, 6, 0}, 1, "shade").object();
    const Ray upwards{{}, Vec3::up};
    for (const auto& [layer, seen] : {std::pair(Layer::ignoreRays, "nothing"), std::pair(Layer::standard, "shade"),
                                      std::pair(Layer::ignoreRays, "nothing")}) {
        shade.setLayer(layer);
        EXPECT_EQ(nameOf(Physics::raycast(upwards)), seen);
        EXPECT_EQ(nameOf(Physics::raycast(upwards, infinity, LayerMask::all)), "shade");
    }
}

// A ray cast again just as before may be answered from what it found then: whatever has changed on its way must
// still be seen, and nothing that has changed elsewhere may be taken for a change.
TEST_F(ColliderTest, ARayCastAgainSeesEveryChangeOnItsWay)
{
    load(R"(
objects:
- {name: zone, at: [30, 8, 0], components: {SphereCollider: {radius: 0.5, trigger: true, contacts: false}}})");
    ground();
    BoxCollider& rock = box({0, 2, 0}, Vec3::one, "rock");
    const Ray down{{0, 10, 0}, Vec3::down};
    const auto cast = [&](const Ray& ray = {{0, 10, 0}, Vec3::down}) {
        const auto hit = Physics::raycast(ray);
        return hit ? fmt::format("{} {:.2f}", hit->object().name(), hit->distance) : std::string("nothing");
    };
    EXPECT_EQ(cast(), "rock 7.50");
    EXPECT_EQ(cast(), "rock 7.50");

    struct Change {
        std::string what;
        std::function<void()> make;
        std::string seen;
    };
    BoxCollider* crate = nullptr;
    const std::vector<Change> changes{
        {"far off",
         [&] {
             box({50, 5, 50}, Vec3::one, "far");
         },
         "rock 7.50"},
        {"a box comes nearer on the way",
         [&] {
             crate = &box({0, 6, 0}, Vec3::one, "crate");
         },
         "crate 3.50"},
        {"and grows", [&] { crate->setSize(Vec3::one * 3); }, "crate 2.50"},
        {"and turns to a layer the ray skips", [&] { crate->object().setLayer(Layer::ignoreRays); }, "rock 7.50"},
        {"and back", [&] { crate->object().setLayer(Layer::standard); }, "crate 2.50"},
        {"and is switched off", [&] { crate->setEnabled(false); }, "rock 7.50"},
        {"the rock moves aside",
         [&] {
             rock.object().setPosition({3, 2, 0});
         },
         "ground 10.00"},
        {"and back below the ray's start",
         [&] {
             rock.object().setPosition({0, 2, 0});
         },
         "rock 7.50"},
        {"an equal box that is newer",
         [&] {
             box({0, 2, 0}, Vec3::one, "twin");
         },
         "rock 7.50"},
        {"a trigger without contacts moves in",
         [&] {
             at("zone").setPosition({0, 8, 0});
         },
         "zone 1.50"},
        {"and is destroyed",
         [&] {
             at("zone").destroy();
             step();
         },
         "rock 7.50"},
        {"the rock moves, then a great many changes elsewhere",
         [&] {
             rock.object().setPosition({0, 2.5f, 0});
             BoxCollider& busy = box({-50, 5, 0}, Vec3::one, "busy");
             for (int i = 0; i < 10000; ++i) {
                 busy.object().setPosition({-50, 5, static_cast<float>(i % 7)});
                 Physics::raycast({{-60, 5, 0}, Vec3::right}, 5);
             }
         },
         "rock 7.00"},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(cast(), change.seen) << change.what;
        EXPECT_EQ(cast(), change.seen) << change.what << ", again";
    }

    // A ray that finds nothing sees what comes anywhere along it.
    const Ray up{{0, 10, 0}, Vec3::up};
    EXPECT_EQ(cast(up), "nothing");
    box({0, 900, 0}, Vec3::one, "cloud");
    EXPECT_EQ(cast(up), "cloud 889.50");
    EXPECT_EQ(cast(down), "rock 7.00");
}

TEST_F(ColliderTest, AnEqualHitGoesToTheOlderCollider)
{
    // Two walls in one place, and a trigger with the same face: whichever order the tree holds them in, the oldest
    // is the one hit.
    for (const std::string older : {"first", "second"}) {
        box({0, 0, 5}, Vec3::one, older);
        box({0, 0, 5}, Vec3::one, older == "first" ? "second" : "first");
        sensor({0, 0, 5}, 0.5f, "zone");
        const auto hit = Physics::raycast({});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object().name(), older);
        EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
        for (const Ref<Collider>& collider : Physics::overlapSphere({0, 0, 5}, 1))
            collider->object().destroy();
        step(1);
    }
}

} // namespace
