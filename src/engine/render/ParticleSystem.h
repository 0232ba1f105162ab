#pragma once

#include "engine/core/Random.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/EffectLook.h"
#include "engine/render/Renderer.h"

namespace engine {

// Emits, moves and draws particles on game time, with a generator of its own. The object's scale scales the whole
// effect. docs/authoring/effects.md explains the fields.
class ParticleSystem : public Renderer {
public:
    enum class Emitter { point, sphere, shell, cone, box, ring };

    ParticleSystem();

    // Particles a second.
    float rate = 10;
    // Particles for each unit that the object travels.
    float ratePerUnit = 0;
    // Particles at the start of each round of `duration` seconds.
    int burst = 0;
    float duration = 1;
    float delay = 0;
    int maxParticles = 200;
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;
    bool destroyWhenDone = false;

    Emitter emitter = Emitter::cone;
    Vec3 direction = Vec3::up;
    float angle = 20;
    float radius = 0;
    Vec3 box = Vec3::one;
    Vec3 offset;

    // These are what new particles start with. A spread is the fraction by which one may fall short of its value.
    Color color = Color::white;
    std::optional<Color> otherColor;
    float speed = 1;
    float size = 0.2f;
    float lifetime = 1;
    float speedSpread = 0.3f;
    float sizeSpread = 0.3f;
    float lifetimeSpread = 0.3f;

    // Added to every particle's own, in the world.
    Vec3 drift;
    float gravity = 0;
    float drag = 0;
    float wander = 0;
    // Degrees a second.
    float spin = 0;
    // Otherwise the particles move with the object.
    bool worldSpace = true;

    // These are spread evenly over a particle's life.
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<float> glow;
    // Fractions of its life.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    EffectLook look = EffectLook::soft;
    // Takes the place of `look`.
    Asset<Mesh> mesh;
    bool additive = true;
    float brightness = 1;
    // Seconds of travel that a streak covers.
    float stretch = 0;
    // Lies across `direction` instead of facing the camera.
    bool flat = false;
    // Metres from the eye within which a particle that faces the camera begins to fade, gone at a quarter of that.
    float nearFade = 0;

    // These three also reach the systems below. Stopping lets the living particles finish.
    void play();
    void stop();
    void clear();
    void emit(int count);

    bool isPlaying() const { return emitting; }
    int particleCount() const { return countOf(particles); }

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<ParticleSystem>& type);

    // For the render system.
    static void simulateAll();
    static void resetAll();

private:
    // In the world, or in the object's space when not `worldSpace`.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        // What it spins about, and the seed of its wandering.
        Vec3 axis;
        Color color;
        float size = 0;
        float scale = 1;
        float age = 0;
        float lifetime = 0;
        float startAngle = 0;
        float spin = 0;

        float life() const { return age / lifetime; }
        float angle() const { return startAngle + spin * age; }
    };

    // Where a particle starts in the object's space, with `direction` as z.
    struct Launch {
        Vec3 position;
        Vec3 heading;
    };

    void onEnable() override;
    void onDisable() override;
    Asset<Material> defaultMaterial(int index) const override;

    void begin();
    void simulate();
    void advance(float elapsed);
    void emitOver(float elapsed);
    Launch pickLaunch();
    Particle* spawn();
    void measure();
    bool isDone() const { return !emitting && particles.empty(); }
    float objectScale() const;
    // `drift`, in the particles' space.
    Vec3 ownDrift() const;

    const Mesh* solid() const;
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    float presenceOf(const Particle& particle) const;
    void buildSolids(const Mesh& shape, const Mat4& toWorld, float scale);
    void buildBillboards(const Camera& camera, const Mat4& toWorld, float scale);

    std::vector<Particle> particles;
    RandomStream random;
    Mesh drawn;
    Bounds extent;
    std::optional<Vec3> lastPosition;
    // Seconds into the round; below 0 during the delay.
    float clock = 0;
    // The fraction of a particle that the rates have earned so far.
    float owed = 0;
    bool emitting = false;
    bool burstDue = false;
    bool prewarmDue = false;
    bool hasPlayed = false;
    bool listed = false;
};

} // namespace engine
