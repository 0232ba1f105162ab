#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Emits, moves and draws particles on game time, with a generator of its own.
class ParticleSystem : public Renderer {
public:
    // Particles a second.
    float rate = 10;
    // These are what new particles start with.
    Color color = Color::white;
    float speed = 1;
    float size = 0.2f;
    float lifetime = 1;
    // Added to every particle's own, in the world.
    Vec3 drift;
    int maxParticles = 200;
    bool loop = true;
    bool playOnEnable = true;

    // These three also reach the systems below. Stopping lets the living particles finish.
    void play();
    void stop();
    void clear();
    void emit(int count);

    bool isPlaying() const;
    int particleCount() const;

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<ParticleSystem>& type);
};

} // namespace engine
