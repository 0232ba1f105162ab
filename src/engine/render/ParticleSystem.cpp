/*
 * Emits, moves and retires particles on game time. simulateAll steps the listed systems; each step
 * ages and moves the living particles, drops the expired, emits new ones and then measures the
 * bounds anew. begin only sets flags and the clock, and the next step acts on them. The list and
 * the seed counter are shared by all systems. World-space particles keep the pose and scale they
 * were born with, while the others stay in the object's space.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

const Registered<ParticleSystem> registered;

constexpr int prewarmSteps = 30;
// Radians a second.
constexpr float wanderPace = 2.5f;

std::vector<Ref<ParticleSystem>> systems;
// Each enabling takes the next seed, so after resetAll the same order of enabling gives the same
// random sequences.
std::uint64_t lastSeed = 0;

} // namespace

ParticleSystem::ParticleSystem()
{
    castShadows = false;
}

void ParticleSystem::describe(Type<ParticleSystem>& type)
{
    using Self = ParticleSystem;
    type.base<Renderer>()
        .field("rate", &Self::rate)
        .field("ratePerUnit", &Self::ratePerUnit)
        .field("burst", &Self::burst)
        .field("duration", &Self::duration)
        .field("delay", &Self::delay)
        .field("maxParticles", &Self::maxParticles)
        .field("loop", &Self::loop)
        .field("playOnEnable", &Self::playOnEnable)
        .field("prewarm", &Self::prewarm)
        .field("destroyWhenDone", &Self::destroyWhenDone)
        .field("emitter", &Self::emitter)
        .field("direction", &Self::direction)
        .field("angle", &Self::angle)
        .field("radius", &Self::radius)
        .field("box", &Self::box)
        .field("offset", &Self::offset)
        .field("color", &Self::color)
        .field("otherColor", &Self::otherColor)
        .field("speed", &Self::speed)
        .field("size", &Self::size)
        .field("lifetime", &Self::lifetime)
        .field("speedSpread", &Self::speedSpread)
        .field("sizeSpread", &Self::sizeSpread)
        .field("lifetimeSpread", &Self::lifetimeSpread)
        .field("drift", &Self::drift)
        .field("gravity", &Self::gravity)
        .field("drag", &Self::drag)
        .field("wander", &Self::wander)
        .field("spin", &Self::spin)
        .field("worldSpace", &Self::worldSpace)
        .field("sizes", &Self::sizes)
        .field("colors", &Self::colors)
        .field("glow", &Self::glow)
        .field("fadeIn", &Self::fadeIn)
        .field("fadeOut", &Self::fadeOut)
        .field("look", &Self::look)
        .field("mesh", &Self::mesh)
        .field("additive", &Self::additive)
        .field("brightness", &Self::brightness)
        .field("stretch", &Self::stretch)
        .field("flat", &Self::flat)
        .field("nearFade", &Self::nearFade)
        .message("play", &Self::play)
        .message("stop", &Self::stop)
        .message("clear", &Self::clear)
        .message("emit", &Self::emit);
}

void ParticleSystem::play()
{
    // A loop that is already emitting is left alone, but a one-shot starts its round again. Living
    // particles stay either way.
    for (const Ref<ParticleSystem>& system : object().getAllBelow<ParticleSystem>())
        if (!system->emitting || !system->loop)
            system->begin();
}

void ParticleSystem::stop()
{
    for (const Ref<ParticleSystem>& system : object().getAllBelow<ParticleSystem>(Search::all))
        system->emitting = false;
}

void ParticleSystem::clear()
{
    // Emission goes on as before. Measuring at once keeps the bounds from covering particles that
    // are gone.
    for (const Ref<ParticleSystem>& system : object().getAllBelow<ParticleSystem>()) {
        system->particles.clear();
        system->measure();
    }
}

void ParticleSystem::emit(int count)
{
    // The first refused spawn ends the loop, so a huge count costs no more than the room that is
    // left.
    while (count-- > 0 && spawn()) {
    }
    measure();
}

void ParticleSystem::onEnable()
{
    Renderer::onEnable();
    random = RandomStream(++lastSeed);
    // A disabled system stays listed until the next sweep. Enabled again before that, it must not
    // be added twice, or it would be stepped twice a frame.
    if (!std::exchange(listed, true))
        systems.emplace_back(*this);
    if (playOnEnable)
        begin();
}

void ParticleSystem::onDisable()
{
    emitting = false;
    // Otherwise a system enabled again without playing would count as finished, and
    // destroyWhenDone could remove it.
    hasPlayed = false;
    particles.clear();
    extent = {};
    Renderer::onDisable();
}

// The first particles wait for the next simulation, so that a spawner can still place and tune the effect.
void ParticleSystem::begin()
{
    emitting = hasPlayed = burstDue = true;
    prewarmDue = prewarm && loop;
    // A delay of 0.5 starts the clock at -0.5, and nothing is emitted until it reaches 0.
    clock = -delay;
    owed = 0;
    // Forgets the old place, so that a jump made before playing earns no particles from
    // ratePerUnit.
    lastPosition.reset();
}

void ParticleSystem::simulateAll()
{
    // The sweep runs even while time stands still, and keeps `listed` true to the list.
    std::erase_if(systems, [](Ref<ParticleSystem> system) {
        if (system)
            system->listed = system->isActiveAndEnabled();
        return !system || !system->listed;
    });
    if (Time::delta() > 0)
        for (const Ref<ParticleSystem>& system : systems)
            Callbacks::guarded(*system, [&] { system->simulate(); });
}

void ParticleSystem::resetAll()
{
    systems.clear();
    lastSeed = 0;
}

void ParticleSystem::simulate()
{
    if (!isDone()) {
        // Runs one lifetime ahead in small steps, such as 30 of 0.1 seconds for a lifetime of 3,
        // so that the particles differ in age.
        if (std::exchange(prewarmDue, false))
            for (int i = 0; i < prewarmSteps; ++i)
                advance(lifetime / prewarmSteps);
        advance(Time::delta());
        measure();
    } else if (destroyWhenDone && hasPlayed) {
        // The object goes only when the systems below it are done too, so their last particles can
        // finish.
        const auto isOver = [](const Ref<ParticleSystem>& system) { return system->isDone(); };
        if (std::ranges::all_of(object().getAllBelow<ParticleSystem>(), isOver))
            object().destroy();
    }
}

void ParticleSystem::advance(float elapsed)
{
    const Vec3 down = worldSpace ? Vec3::down : object().directionToLocal(Vec3::down);
    const Vec3 carried = ownDrift();
    // Decay by an exponential does not depend on the frame rate: a drag of 2 over half a second
    // keeps 0.37 of the speed, in one step or in ten.
    const float kept = std::exp(-drag * elapsed);
    for (Particle& particle : particles) {
        particle.age += elapsed;
        Vec3 push = down * gravity;
        if (wander != 0) {
            // The axis gives each particle its own phase, and the unequal paces keep the three
            // directions from swinging together.
            const Vec3 phase = particle.axis * 10 + Vec3{1, 0.7f, 1.3f} * (particle.age * wanderPace);
            push += Vec3{std::sin(phase.x), std::sin(phase.y), std::sin(phase.z)} * wander;
        }
        const Vec3 before = particle.velocity;
        particle.velocity = before * kept + push * (particle.scale * elapsed);
        // The mean of the old and new velocity makes a steady fall exact at any step: from rest, a
        // gravity of 10 moves it 5 in one second. The drift is added apart, so drag does not slow
        // it.
        particle.position += ((before + particle.velocity) / 2 + carried) * elapsed;
    }
    // Comes before emission, so that the expired make room under maxParticles.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting)
        emitOver(elapsed);
}

void ParticleSystem::emitOver(float elapsed)
{
    const Vec3 position = object().position();
    // The position is noted during the delay too, so travel in that time is not charged later. The
    // first step has no earlier position and counts as no travel.
    const Vec3 travelled = position - std::exchange(lastPosition, position).value_or(position);
    const float before = std::exchange(clock, clock + elapsed);
    if (clock < 0)
        return;

    if (std::exchange(burstDue, false))
        emit(burst);

    // Only the part of the step inside the round counts. From 0.9 to 1.1 with a duration of 1, a
    // one-shot emits for 0.1 seconds and a loop for 0.2.
    const float emittingFor = std::max((loop ? clock : std::min(clock, duration)) - std::max(before, 0.f), 0.f);
    // Fractions carry over: a rate of 10 earns 0.16 in a step of 0.016 seconds, so a particle
    // comes about every seventh step. The upper limit bounds what one great leap can earn.
    owed = clamp(owed + rate * emittingFor + ratePerUnit * travelled.length(), 0, static_cast<float>(maxParticles));
    // With 3.4 owed, `earlier` runs through 2/3, 1/3 and 0, and 0.4 is left. Refused spawns are
    // paid for as well, so a full system stores up no flood.
    for (const float count = std::floor(owed); owed >= 1; --owed) {
        // Each is placed as if born at its own moment of the frame, which leaves no gaps in a jet or a trail.
        const float earlier = (std::floor(owed) - 1) / count;
        if (Particle* particle = spawn()) {
            particle->age = std::min(earlier * elapsed, particle->lifetime);
            particle->position += particle->velocity * particle->age - (worldSpace ? travelled * earlier : Vec3{});
        }
    }

    // The remainder carries into the next round, so 1.05 with a duration of 1 becomes 0.05 and
    // loops keep time. A one-shot stops emitting here.
    if (clock >= duration) {
        emitting = burstDue = loop;
        clock = duration > 0 ? std::fmod(clock, duration) : 0;
    }
}

ParticleSystem::Launch ParticleSystem::pickLaunch()
{
    const float around = random.range(0.f, 2 * pi);
    const Vec3 outward{std::cos(around), std::sin(around), 0};
    // An even pick of the height, not of the angle, spreads headings evenly over the cone's cap.
    // An angle of 60 gives heights from 0.5 to 1.
    const float rise = random.range(std::cos(angle * degToRad), 1.f);
    const Vec3 inCone = Vec3::forward * rise + outward * std::sqrt(std::max(1 - rise * rise, 0.f));
    const Vec3 anywhere = random.onUnitSphere();

    switch (emitter) {
    case Emitter::point:
        return {{}, anywhere};
    case Emitter::sphere:
        // The cube root fills the volume evenly instead of crowding the centre; half the particles
        // start beyond 0.79 of the radius.
        return {anywhere * (radius * std::cbrt(random.value())), anywhere};
    case Emitter::shell:
        return {anywhere * radius, anywhere};
    case Emitter::ring:
        return {outward * radius, Vec3::forward * std::cos(angle * degToRad) + outward * std::sin(angle * degToRad)};
    case Emitter::box:
        // spawn adds the place within the box itself.
        return {{}, inCone};
    case Emitter::cone:
        break;
    }
    // The square root does the same for a disc, where half start beyond 0.71 of the radius.
    return {outward * (radius * std::sqrt(random.value())), inCone};
}

ParticleSystem::Particle* ParticleSystem::spawn()
{
    if (particleCount() >= maxParticles || lifetime <= 0)
        return nullptr;
    const auto varied = [this](float value, float spread) {
        // A value of 10 with a spread of 0.3 gives 7 to 10. The limit of 0.99 keeps lifetimes
        // above 0, which life() divides by.
        return value * (1 - clamp(spread, 0, 0.99f) * random.value());
    };
    const auto centred = [this] { return random.range(-0.5f, 0.5f); };

    const Launch launch = pickLaunch();
    const Quat aim = Quat::lookRotation(direction);
    Particle particle{.position = offset + aim * launch.position,
                      .velocity = aim * launch.heading * varied(speed, speedSpread),
                      .axis = random.onUnitSphere(),
                      .color = lerp(color, otherColor.value_or(color), random.value()),
                      .size = varied(size, sizeSpread),
                      .lifetime = varied(lifetime, lifetimeSpread),
                      .startAngle = spin != 0 || solid() ? random.range(0.f, 360.f) : 0,
                      .spin = random.range(-spin, spin)};
    // Added after aiming, so the box keeps to the object's axes whatever the direction.
    if (emitter == Emitter::box)
        particle.position += box * Vec3{centred(), centred(), centred()};
    if (worldSpace) {
        particle.scale = objectScale();
        particle.position = object().pointToWorld(particle.position);
        particle.velocity = object().directionToWorld(particle.velocity) * particle.scale;
    }
    // The pointer holds only until the list next changes.
    return &particles.emplace_back(particle);
}

void ParticleSystem::measure()
{
    // A solid may turn any way, so its farthest reach from its origin counts on both sides. For a
    // billboard, 1.5 covers the diagonal of a turned square, about 1.41 widths.
    const float across = solid() ? 2 * highest(solid()->bounds().max, -solid()->bounds().min).length() : 1.5f;
    extent = {};
    for (const Particle& particle : particles) {
        const float streak = stretch > 0 ? (particle.velocity + drift).length() * stretch : 0;
        const float width = sizeOf(particle) * across + 2 * streak;
        extent.add(Bounds::around(particle.position, Vec3::one * width));
    }
    boundsChanged();
}

Bounds ParticleSystem::localBounds() const
{
    // World-space particles are measured in the world, so their box is brought back into the
    // object's space.
    return worldSpace ? extent.transformed(object().matrix().inverse()) : extent;
}

float ParticleSystem::objectScale() const
{
    const Mat4& pose = object().matrix();
    // The mean of the three axes: a scale of 1, 2 and 3 counts as 2.
    return (pose.column(0).length() + pose.column(1).length() + pose.column(2).length()) / 3;
}

Vec3 ParticleSystem::ownDrift() const
{
    // Undoes the object's matrix in advance, so that drawing with it gives the world's drift
    // again.
    return worldSpace ? drift : object().matrix().inverse().vector(drift);
}

} // namespace engine
