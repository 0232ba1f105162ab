#include "CreatureTest.h"
#include "creatures/bosses/davudSpiderBoss.h"
#include "creatures/health/enemyColorManager.h"
#include "creatures/health/enemyProjectile.h"
#include "creatures/health/enemyTurret.h"
#include "economy/currency/pickups.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace {

using EnemyHealthTest = CreatureTest;

TEST_F(EnemyHealthTest, AKillFlashesDropsLootDissolvesAndSignals)
{
    enter("- {name: it, use: creatures/grazer, at: [0, 0, 30], with: {dies: /door}}\n"
          "- {name: twin, use: creatures/grazer, at: [60, 0, 0]}\n"
          "- {name: door, components: {puzzleActive: {target: /prize}}}\n"
          "- {name: prize}");
    const Ref<MeshRenderer> skin = at("it/yChild/model/pose/body").get<MeshRenderer>();
    const auto own = skin->sharedMaterials();
    const auto isWhite = [&] { return skin->sharedMaterial(1)->shader == Material::Shader::unlit; };

    at("it").send("gotHit", 1.f);
    at("it").send("explosionHit", 9.f);
    EXPECT_EQ(life("it").health, 3);
    EXPECT_TRUE(isWhite());
    run(0.15);
    EXPECT_EQ(skin->sharedMaterials(), own);

    at("it").send("gotHit", 3.f);
    EXPECT_TRUE(isWhite());
    run(0.9);
    EXPECT_TRUE(at("prize").isActive());
    EXPECT_FALSE(Scenes::find<chunkPickup>());
    EXPECT_NEAR(skin->sharedMaterial()->number("_DissolvePower"), 0.2f, 0.02f);
    EXPECT_EQ(own[0]->number("_DissolvePower"), Material::undissolved);
    run(1.5);
    EXPECT_TRUE(Scenes::find<chunkPickup>());
    EXPECT_FALSE(skin->isEnabled());
    run(0.7);
    EXPECT_FALSE(at("it").isActive());
}

TEST_F(EnemyHealthTest, EveryOtherKindOfCorpseGoesToo)
{
    const std::array kinds{"glimmer", "skyRay", "moth", "drifter", "porter", "spiderMonkey", "snuffler"};
    enter("");
    for (const char* kind : kinds)
        instantiate(*Template::named(fmt::format("creatures/{}", kind)), {0, 3, 50}).setName(kind);
    run(4);
    for (const char* kind : kinds)
        at(kind).send("gotHit", 99.f);
    run(3.3);
    for (const char* kind : kinds)
        EXPECT_FALSE(at(kind).isActive()) << kind;
}

TEST_F(EnemyHealthTest, AnArenaIsWonWhenItsLastCreatureHasGone)
{
    enter(R"(
- {name: walker, use: creatures/dasher, at: [0, 0, 60]}
- {name: flyer, use: creatures/skyRay, at: [30, 0, 60]}
- {name: late, use: creatures/bandit, at: [-30, 0, 60], active: false}
- {name: sentry, use: creatures/turret, at: [0, 0, 90]}
- {use: world/whenDead, with: {enemies: [/walker, /flyer, /late, /sentry/gun], shows: /prize}}
- {name: prize, active: false})");
    run(1);
    for (const char* name : {"walker", "flyer", "sentry"})
        at(name).send("gotHit", 99.f);
    run(6);
    at("late").setActive(true);
    run(2);
    EXPECT_FALSE(at("prize").isActive());
    at("late").send("gotHit", 99.f);
    EXPECT_THAT(timeUntil([] { return at("prize").isActive(); }, 6), testing::AllOf(testing::Gt(3), testing::Lt(5)));
}

TEST_F(EnemyHealthTest, RelaysPassHitsOnAndLimbsScaleThem)
{
    enter(R"(
- name: it
  use: creatures/shellback
  at: [0, 0, 30]
  children:
    - {name: mesh, components: {meshHitCollider: }})");
    const auto head = Physics::raycast({{0, 1.3f, 20}, Vec3::forward});
    ASSERT_TRUE(head);
    head->object().send("gotHit", 3.f);
    run(0.2);
    at("it/mesh").send("gotHit", 3.f);
    EXPECT_EQ(life("it").health, 1);
}

TEST_F(EnemyHealthTest, AGroupOfMaterialsTakesOneColourSet)
{
    load(R"(
objects:
  - name: it
    components:
      enemyColorManager:
        materialPalettes:
          - {}
          - palette:
              - {targetMaterial: creatures/wool, colors: &set [ff0000, 00ff00, 0000ff]}
              - {targetMaterial: creatures/shell, colors: *set}
              - {targetMaterial: creatures/fang, colors: []})");
    const auto color = [](const char* name) { return Asset<Material>::load(name)->color(); };
    const Color fang = color("creatures/fang");
    at("it").get<enemyColorManager>()->setupColors();
    EXPECT_EQ(color("creatures/wool"), color("creatures/shell"));
    EXPECT_EQ(color("creatures/fang"), fang);
}

TEST_F(EnemyHealthTest, ATurretNeedsThreeSecondsOfSightAndLeavesAWreck)
{
    enter("- {name: it, use: creatures/turret, at: [0, 0, 15]}\n"
          "- {name: cover, at: [0, 2, 7], components: {BoxCollider: {size: [6, 6, 1]}}}");
    run(5);
    at("cover").destroy();
    EXPECT_NEAR(timeUntil([] { return playerLife() < 10; }, 6), 3.7f, 0.3f);
    at("it").send("explosionHit", 15.f);
    step();
    EXPECT_FALSE(at("it").get<enemyTurret>() || at("it").find("gun") || at("it").hasTag("Enemy"));
}

// Its rounds leave 0.1 s apart on average at 12 frames a second too: each is timed from the first, so the late parts of
// the frames do not add up and draw the burst out beyond the player's hurt cooldown.
TEST_F(EnemyHealthTest, ATurretBurstKeepsItsPaceAtALowFrameRate)
{
    enter("- {name: it, use: creatures/turret, at: [0, 0, 25]}");
    enemyTurret& gun = *at("it").get<enemyTurret>();
    gun.attackSpeed = 0.1f;
    const auto rounds = [] { return std::ssize(Scenes::findAll<enemyProjectile>()); };
    for (const double frame : {1.0 / 60, 1.0 / 12}) {
        while (rounds() == 0)
            step(1, frame);
        const float first = Time::now();
        while (rounds() < gun.bulletsPerAttack)
            step(1, frame);
        EXPECT_NEAR(Time::now() - first, 0.5f, 0.01f) << frame;
        run(1.5, frame);
    }
}

// A faster screen must not sharpen its aim: from a quarter turn away, it turns as far in a third of a second at 30 and
// at 144 frames a second.
TEST_F(EnemyHealthTest, ATurretTurnsAsFastAtAnyFrameRate)
{
    const auto missLeft = [&](double frame) {
        enter("- {name: it, use: creatures/turret, at: [0, 0, 25]}");
        run(0.5);
        SceneObject& gun = *at("it").get<enemyTurret>()->turretRotate;
        gun.setRotation(Quat::lookRotation(Vec3::right));
        run(1.0 / 3, frame);
        return angleBetween(gun.forward(), gun.position() - player().position());
    };
    const float slow = missLeft(1.0 / 30);
    EXPECT_TRUE(slow > 10 && slow < 80) << slow;
    EXPECT_NEAR(missLeft(1.0 / 144), slow, 2);
}

// Entries are found once a frame, so a round that covers more than the player's width between two frames used to fly
// through her, and through a thin wall. Each case starts a little further off, so that the frames fall at every part of
// the crossing; a round that only passes close by still misses.
TEST_F(EnemyHealthTest, ARoundStrikesWhatItCrossesBetweenTwoFrames)
{
    enter("- {name: wall, tag: Wall, at: [0, 1, 4], components: {BoxCollider: {size: [6, 6, 0.2]}}, active: false}");
    struct Case {
        const char* round;
        float speed;
        double frame;
        float aside = 0;
        bool walled = false;
    };
    const std::array cases{
        Case{"fauna/shot", 20, 1.0 / 12},          Case{"bosses/drone/bullet", 60, 1.0 / 12},
        Case{"bosses/drone/bullet", 60, 1.0 / 30}, Case{"fauna/shot", 90, 1.0 / 60},
        Case{"fauna/shot", 60, 1.0 / 12, 1.5f},    Case{"bosses/drone/bullet", 60, 1.0 / 12, 0, true},
    };
    run(1);
    const Vec3 aim = player().position();
    for (const Case& test : cases) {
        at("wall").setActive(test.walled);
        const bool hits = test.aside == 0 && !test.walled;
        for (int part = 0; part < 5; ++part) {
            run(1.5);
            playerLife() = 10;
            const float offset = 10 + test.speed * static_cast<float>(test.frame) * static_cast<float>(part) / 5;
            SceneObject& round = instantiate(*Template::named(test.round), aim + Vec3{test.aside, 0, offset});
            round.setRotation(Quat::lookRotation(Vec3::back));
            round.get<RigidBody>()->setVelocity(Vec3::back * test.speed);
            const Ref<SceneObject> flying = round;
            while (flying && flying->position().z > aim.z - 3)
                step(1, test.frame);
            EXPECT_EQ(playerLife() < 10, hits)
                << test.round << " at " << test.speed << ", 1/" << 1 / test.frame << " s, part " << part;
            EXPECT_EQ(!flying, hits || test.walled) << test.round;
        }
    }
}

// A round that comes to rest against her where she stands at a wall touches both in the same frame, and both contacts
// count, whichever of the two the world met first.
TEST_F(EnemyHealthTest, ARoundThatTouchesHerAndAWallAtOnceStillHurtsHer)
{
    enter("- {name: wall, tag: Wall, at: [0, 1, 0.8], components: {BoxCollider: {size: [4, 4, 0.2]}}}");
    run(1);
    for (const bool wallFirst : {false, true}) {
        // The contacts of a frame are taken oldest collider first.
        if (wallFirst) {
            const Ref<CharacterController> body = player().get<CharacterController>();
            body->setEnabled(false);
            body->setEnabled(true);
        }
        playerLife() = 10;
        const Vec3 middle = player().get<CharacterController>()->bounds().center();
        const Ref<SceneObject> round = instantiate(*Template::named("fauna/shot"), middle + Vec3{0, 0, 0.6f});
        step(2);
        EXPECT_FALSE(round) << wallFirst;
        EXPECT_LT(playerLife(), 10) << wallFirst;
        run(1.5);
    }
}

// A round without a body, moved by its spawner, meets no scenery by its contacts: at a high frame rate it goes through
// a wall that is not on a body and strikes her. The sweep that looks between frames keeps to the same rules.
TEST_F(EnemyHealthTest, ARoundWithoutABodyMeetsWhatItsContactsWouldAtAnyFrameRate)
{
    const char* round =
        "components: {SphereCollider: {radius: 0.25, trigger: true}, enemyProjectile: {useBroadcast: false}}";
    enter(fmt::format("- {{name: wall, tag: Wall, at: [0, 1, 4], components: {{BoxCollider: {{size: [6, 6, 0.2]}}}}}}\n"
                      "- {{name: round60, active: false, {}}}\n- {{name: round12, active: false, {}}}",
                      round, round));
    run(1);
    const Vec3 aim = player().get<CharacterController>()->bounds().center();
    for (const int rate : {60, 12}) {
        run(1.5);
        playerLife() = 10;
        const double frame = 1.0 / rate;
        const Ref<SceneObject> flying = at(fmt::format("round{}", rate));
        flying->setPosition(aim + Vec3{0, 0, 10});
        flying->setActive(true);
        step(1, frame);
        while (flying && flying->position().z > aim.z - 3) {
            flying->setPosition(flying->position() + Vec3::back * 20 * static_cast<float>(frame));
            step(1, frame);
        }
        EXPECT_LT(playerLife(), 10) << "1/" << rate << " s";
    }
}

// The spider's landing treads on whoever is under its body, not on everything within its legs' reach. It stands `out`
// along the floor from her, its feet on it, and shows its landing ring.
TEST_F(EnemyHealthTest, TheSpiderLandsOnlyOnWhoIsUnderIt)
{
    for (const auto& [out, hurt] : {std::pair{1.f, true}, {4.f, true}, {6.f, false}, {8.f, false}}) {
        enter(fmt::format("- {{name: spider, use: bosses/spider/boss, at: [{}, 5, 0]}}", out));
        at("spider").get<davudSpiderBoss>()->setEnabled(false);
        run(0.2);
        playerLife() = 10;
        at("spider/yChild/landing").setActive(true);
        run(0.3);
        EXPECT_EQ(playerLife() < 10, hurt) << out << " out";
    }
}

} // namespace
