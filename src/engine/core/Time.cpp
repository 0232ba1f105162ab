/*
 * Holds the one clock of the program: advance moves it on by a frame, and the functions below read
 * it, narrowing its double totals to float.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace engine::Time {
namespace {

Clock current;

} // namespace

void Clock::advance(double realSeconds)
{
    // A long stall must not become one huge game step: at scale 1, a frame of 0.5 s adds 0.5 to
    // real time but 0.1 to game time.
    const double capped = std::min<double>(realSeconds, longestFrame);
    ++frame;
    real += realSeconds;
    game += capped * scale;
    realDelta = static_cast<float>(capped);
    delta = realDelta * scale;
}

Clock& clock()
{
    return current;
}

float delta()
{
    return current.inPhysicsStep ? physicsStep : current.delta;
}

float realDelta()
{
    return current.realDelta;
}

float now()
{
    return static_cast<float>(current.game);
}

float realNow()
{
    return static_cast<float>(current.real);
}

float sinceSceneLoad()
{
    return static_cast<float>(current.game - current.sceneLoadedAt);
}

std::int64_t frame()
{
    return current.frame;
}

float scale()
{
    return current.scale;
}

void setScale(float scale)
{
    // At 0 game time stops while real time runs on.
    current.scale = clamp(scale, 0, 100);
}

} // namespace engine::Time
