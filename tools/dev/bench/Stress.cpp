/*
 * Measures how the engine copes with large scenes made in code, with no display. Two scenes of the
 * same props are written as text and registered as content; one is timed while it loads, the other
 * is run frame by frame. The crowd of active components is added only after the idle median has
 * been taken, so the simulation figure includes the crowd's work and the idle figure does not.
 */
#include "dev/Sandbox.h"
#include "dev/bench/Figures.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Type.h"

namespace dev {
namespace {

constexpr int idleObjects = 10000;
constexpr int updatingComponents = 2000;
constexpr int waitingRoutines = 1000;
constexpr int walkers = 100;
constexpr int triggers = 300;
constexpr int loadedObjects = 5000;
constexpr int timedFrames = 600;

class Spinner : public Component {
    void update() override { object().rotate({0, 90 * Time::delta(), 0}); }
};

class Sleeper : public Component {
    void onStart() override { start(doze()); }

    Routine doze()
    {
        // The wait in each pass hands control back, so this endless loop does not hold up a frame.
        while (true)
            co_await seconds(0.5f);
    }
};

class Walker : public Component {
    void update() override
    {
        object().rotate({0, 40 * Time::delta(), 0});
        // Needs a CharacterController on the same object, which measureStress adds before the
        // Walker. The downward part is a fixed speed, not one that builds up as in a fall.
        get<CharacterController>()->move((object().forward() * 5 + Vec3::down * 4) * Time::delta());
    }
};

// On a square grid around the origin.
Vec3 gridPlace(int index, int count, float spacing)
{
    // Rounded up so that every index gets its own cell: 300 objects give a side of 18, and at
    // spacing 8 index 0 lands at (-72, 0, -72).
    const int side = ceilToInt(std::sqrt(static_cast<float>(count)));
    return Vec3{index % side - side / 2.f, 0, index / side - side / 2.f} * spacing;
}

void scatter(int count, float spacing, const std::function<void(SceneObject&)>& equip)
{
    for (int index = 0; index < count; ++index) {
        SceneObject& object = SceneObject::create("crowd");
        object.setPosition(gridPlace(index, count, spacing).withY(1.1f));
        equip(object);
    }
}

// Each with a model and a collider.
std::string sceneOfProps(int count)
{
    // The ground's top is at height 0 and it reaches 450 each way, which holds the widest grid:
    // 10000 props at spacing 8 run from -397 to 395 along x and z.
    std::string scene =
        "objects:\n  - {name: ground, components: {BoxCollider: {size: [900, 2, 900], center: [0, -1, 0]}}}\n"
        "  - {name: camera, at: [0, 20, -60], components: {Camera: {}}}\n";
    for (int index = 0; index < count; ++index) {
        const Vec3 place = gridPlace(index, count, 8) + Vec3{3, 0.5f, 3};
        scene += fmt::format("  - {{use: stress-prop, at: {}, turn: {}}}\n", toText(place), index % 360);
    }
    return scene;
}

double medianFrame(Sandbox& sandbox)
{
    std::vector<double> samples;
    for (int frame = 0; frame < timedFrames; ++frame) {
        const Stopwatch watch;
        sandbox.frame();
        samples.push_back(watch.milliseconds());
    }
    return percentile(samples, 0.5);
}

} // namespace

Figures measureStress()
{
    Sandbox sandbox({.display = Settings::Display::none});
    Content::addFile("templates/stress-prop.yaml", "{model: {box: 1}, components: {BoxCollider: {}}}");
    Content::addFile("scenes/stress-load.yaml", sceneOfProps(loadedObjects));
    Content::addFile("scenes/stress-idle.yaml", sceneOfProps(idleObjects));

    const Stopwatch watch;
    sandbox.load("stress-load");
    const double load = watch.milliseconds();

    sandbox.load("stress-idle");
    const double idle = medianFrame(sandbox);

    scatter(updatingComponents, 2, [](SceneObject& object) { object.add<Spinner>(); });
    scatter(waitingRoutines, 2, [](SceneObject& object) { object.add<Sleeper>(); });
    scatter(triggers, 8, [](SceneObject& object) { object.add<SphereCollider>().setTrigger(true); });
    scatter(walkers, 16, [](SceneObject& object) {
        object.add<CharacterController>();
        object.add<Walker>();
    });
    return {"stress", {{"load_ms", load}, {"idle_ms", idle}, {"sim_ms", medianFrame(sandbox)}}};
}

} // namespace dev
