#include "dev/drive/Gaze.h"

#include "engine/render/Camera.h"

namespace dev {
namespace {

// The share of the error that is closed in a second. More would overshoot, since the game smooths its look input.
constexpr float eagerness = 6;
// First guesses, which count as much as `trustedDegrees` of experience.
constexpr float degreesPerPixel = 0.12f;
constexpr float degreesPerTiltSecond = 120;
constexpr float trustedDegrees = 15;
constexpr float rememberedDegrees = 120;
// In degrees a second; a goal that moves faster has jumped.
constexpr float fastestTracking = 180;
// A game may take up a controller only at a firm tilt.
constexpr float patience = 0.25f;
// How far the learnt input for a degree may stray from the first guess, either way.
constexpr float widestGuess = 50;

SceneObject& view()
{
    if (!Camera::main())
        throw Missing("there is no main camera");
    return Camera::main()->object();
}

// In degrees: x to the right, y up.
Vec2 bearing(Vec3 direction)
{
    return Vec2{std::atan2(direction.x, direction.z), std::atan2(direction.y, direction.flat().length())} * radToDeg;
}

Vec2 turnBetween(Vec2 from, Vec2 to)
{
    return {deltaAngle(from.x, to.x), to.y - from.y};
}

bool usesStick(const Journey& journey)
{
    return journey.hands.device() == Hands::Device::controller;
}

} // namespace

Gaze::Gaze(Journey& journey) : journey(journey), turned(trustedDegrees), spent(trustedDegrees * firstCost()) {}

float Gaze::firstCost() const
{
    return 1 / (usesStick(journey) ? degreesPerTiltSecond * static_cast<float>(journey.sandbox.frameLength)
                                   : degreesPerPixel);
}

Gaze::~Gaze()
{
    journey.hands.look({});
}

Vec3 Gaze::eye()
{
    return view().position();
}

Vec3 Gaze::direction()
{
    return view().forward();
}

float Gaze::steerTowards(Vec3 wanted)
{
    const auto step = static_cast<float>(journey.sandbox.frameLength);
    // Another camera, a cutscene's say, turns as it will: what was learnt from it says nothing of this one.
    if (const Ref<SceneObject> camera(view()); camera != watched) {
        watched = camera;
        lastView.reset();
        turned = trustedDegrees;
        spent = trustedDegrees * firstCost();
    }
    const Vec2 current = bearing(direction());
    const Vec2 goal = bearing(wanted);
    learn(current);

    Vec2 drift = turnBetween(lastGoal.value_or(goal), goal);
    if (drift.length() > fastestTracking * step)
        drift = {};
    lastGoal = goal;
    const Vec2 input = inputFor(turnBetween(current, goal) * clamp01(eagerness * step) + drift);
    const float error = angleBetween(direction(), wanted);
    const bool insists = usesStick(journey) && stalledFor > patience && error > 1;
    lastInput = journey.hands.look(insists ? input.normalized() : input);
    return error;
}

void Gaze::learn(Vec2 current)
{
    const Vec2 turn = turnBetween(lastView.value_or(current), current);
    lastView = current;
    // A view that is locked, or at its limit, says nothing about the game's sensitivity.
    if (turn.length() < 1e-3f) {
        stalledFor += static_cast<float>(journey.sandbox.frameLength);
        return;
    }
    stalledFor = 0;
    turned += turn.length();
    spent += Vec2{lastInput.x, std::abs(turn.y) > 1e-3f ? lastInput.y : 0}.length();
    const float kept = std::min(rememberedDegrees / turned, 1.f);
    turned *= kept;
    spent *= kept;
    // A camera that turns by itself while the input is ignored would make each degree dearer every frame, without end.
    // However odd the frames that it learnt from, the input for a degree stays within reach of the first guess.
    spent = std::clamp(spent, turned * firstCost() / widestGuess, turned * firstCost() * widestGuess);
}

Vec2 Gaze::inputFor(Vec2 degrees) const
{
    const Vec2 input = degrees * (spent / turned);
    return usesStick(journey) && input.length() > 1 ? input.normalized() : input;
}

} // namespace dev
