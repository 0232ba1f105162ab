#pragma once

#include <cstdint>

// Game time follows the time scale; real time does not. Both are in seconds and stand still within a frame.
namespace engine::Time {

inline constexpr float physicsStep = 0.02f;
inline constexpr float longestFrame = 0.1f;

// The game time of this frame; inside a physics step, the step.
float delta();
float realDelta();
float now();
float realNow();
float sinceSceneLoad();
std::int64_t frame();

float scale();
// Takes effect with the next frame.
void setScale(float scale);

// The engine's side of the clock.
struct Clock {
    double game = 0;
    double real = 0;
    double sceneLoadedAt = 0;
    // Game time that no physics step has covered yet.
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;

    void advance(double realSeconds);
};

Clock& clock();

} // namespace engine::Time
