/*
 * Gives objects a look that depends on the planet's seed, so the same planet looks the same on
 * each visit, and sets the light for its time of day. The random choices come from a stream of
 * their own, apart from the shared Random.
 */
#include "planet/look/seededLook.h"

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "planet/climate/atmosphereManager.h"

namespace {

const Registered<seededLook, daylightLook> registered;

// Objects with the same topic make the same draws on a planet; another topic gives an unrelated
// sequence.
RandomStream streamFor(std::string_view topic)
{
    // FNV-1a: the same on every platform.
    std::uint64_t hash = 0xcbf29ce484222325;
    // Seed 42 and topic "rock" hash the text "42 rock". The cast keeps letters beyond ASCII from
    // being sign-extended where char is signed, which would change the hash.
    for (const char letter : fmt::format("{} {}", atmosphereManager::planetSeed(), topic))
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return RandomStream(hash);
}

} // namespace

void seededLook::describe(Type<seededLook>& type)
{
    type.field("topic", &seededLook::topic)
        .field("meshes", &seededLook::meshes)
        .field("choices", &seededLook::choices)
        .field("yaw", &seededLook::yaw);
}

void seededLook::onCreate()
{
    // The draws share one stream in a fixed order, and an empty list takes none. Reordering them,
    // or filling a list, changes the later results on existing planets.
    RandomStream random = streamFor(topic);
    if (!meshes.empty())
        get<MeshRenderer>()->setMesh(meshes[random.range(0, countOf(meshes))]);
    // Only the chosen one is switched on and none is switched off, so the choices must start
    // inactive.
    if (!choices.empty())
        choices[random.range(0, countOf(choices))]->setActive(true);
    if (yaw != 0)
        object().rotateInWorld({0, random.range(-yaw, yaw), 0});
}

void daylightLook::Hour::describe(Type<Hour>& type)
{
    type.field("elevation", &Hour::elevation)
        .field("ambientIntensity", &Hour::ambientIntensity)
        .field("stars", &Hour::stars)
        .field("fogTint", &Hour::fogTint)
        .field("shown", &Hour::shown);
}

void daylightLook::describe(Type<daylightLook>& type)
{
    type.field("day", &daylightLook::day).field("sunset", &daylightLook::sunset).field("night", &daylightLook::night);
}

void daylightLook::onStart()
{
    const int time = atmosphereManager::timeOfDay;
    // Any time other than night or sunset counts as day.
    const Hour& hour = time == atmosphereManager::night ? night : time == atmosphereManager::sunset ? sunset : day;
    // Only the X angle is replaced, so the light keeps its heading.
    object().setLocalEulerAngles(object().localEulerAngles().withX(hour.elevation));
    Lighting::current().ambientIntensity = hour.ambientIntensity;
    Lighting::current().stars = hour.stars;
    Lighting::current().fogTint = hour.fogTint;
    if (hour.shown)
        hour.shown->setActive(true);
}
