/*
 * Fills, compares, saves and loads the record of one scan, along with the ambient light it was
 * taken in. The path comes from walking up the scene, and the light from the scene's settings, cut
 * down to bytes. Saving and loading go through the same fields in the same order, so the two sides
 * must change together. A standard exception while loading is logged, not passed on, and what was
 * read before it stays.
 */
#include "economy/scanning/scanInfo.h"

#include "engine/render/Environment.h"
#include "foundation/records/RecordSerializer.h"

#include <cmath>

namespace {

constexpr int storedSky = 0;
constexpr int storedGraded = 1;
constexpr int storedFlat = 3;

// Records hold these fixed numbers, not the enum's own values, so the enum can be reordered
// without changing what is stored.
int storedMode(Lighting::AmbientMode mode)
{
    if (mode == Lighting::AmbientMode::sky)
        return storedSky;
    return mode == Lighting::AmbientMode::graded ? storedGraded : storedFlat;
}

Lighting::AmbientMode sceneMode(int stored)
{
    // Any number besides 0 and 1 comes back as flat, so a stored 4 still gives a mode that the
    // scene knows.
    if (stored == storedSky)
        return Lighting::AmbientMode::sky;
    return stored == storedGraded ? Lighting::AmbientMode::graded : Lighting::AmbientMode::flat;
}

// The stored format cuts the fraction off, where Color32::from rounds.
Color32 truncated(Color color)
{
    // The clamp must come before the cast, because a float too large for a byte has no defined
    // conversion. A channel of 0.5 makes 127.5 and is stored as 127; 1.7 is clamped to 1 and
    // stored as 255.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

void scanInfo::describe(Type<scanInfo>& type)
{
    type.field("name", &scanInfo::name)
        .field("species", &scanInfo::species)
        .field("dataType", &scanInfo::dataType)
        .field("use", &scanInfo::use)
        .field("value", &scanInfo::value)
        .field("rare", &scanInfo::rare);
}

scanInfo::EnvironmentLighting scanInfo::GetCurrentSceneLightingData()
{
    const Lighting& scene = Lighting::current();
    // The constructor takes ground before equator, while the stored format has equator first. All
    // of them are colours, so the compiler would not notice a swap.
    return EnvironmentLighting(storedMode(scene.ambientMode), scene.ambientIntensity, scene.ambient,
                               scene.ambientGround, scene.ambientEquator, scene.ambientSky);
}

void scanInfo::populateTemplatePathFromSceneObject(const SceneObject& scanned)
{
    templatePath.clear();
    // Climbs from the object to the root and puts each name in front, so the root ends up first.
    // Names are cut at "(Clone", which spawned copies carry: "Body" below "Deer(Clone)" gives
    // "Deer/Body/". A name without it is kept whole, as find then returns npos.
    for (const SceneObject* step = &scanned; step; step = step->parent().get())
        templatePath.insert(0, step->name().substr(0, step->name().find("(Clone")) + "/");
}

bool scanInfo::hasSameDataAs(const scanInfo& other) const
{
    return name == other.name && species == other.species && dataType == other.dataType && use == other.use &&
           value == other.value && rare == other.rare;
}

void scanInfo::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(name);
    stream.Serialize(species);
    stream.Serialize(dataType);
    stream.Serialize(use);
    stream.Serialize(value);
    stream.Serialize(rare);
    stream.Serialize(templatePath);
    stream.Serialize(visualData);
    // The format has no place for a missing light, so one is filled in and kept, which is why the
    // field is mutable.
    if (!lighting) {
        Log::error("Lighting is null! Setting it now.");
        lighting = GetCurrentSceneLightingData();
    }
    lighting->Serialize(stream);
    stream.Serialize(attempt);
}

void scanInfo::Deserialize(RecordSerializer& stream)
{
    try {
        name = stream.DeserializeString();
        species = stream.DeserializeString();
        dataType = stream.DeserializeString();
        use = stream.DeserializeString();
        value = stream.DeserializeInt();
        rare = stream.DeserializeBool();
        templatePath = stream.DeserializeString();
        visualData = stream.DeserializeByteArray();
        // The nested record needs an object to read into, and a fresh one keeps no light from an
        // earlier load.
        lighting = EnvironmentLighting();
        lighting->Deserialize(stream);
        attempt = stream.DeserializeInt();
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing scanInfo [{}].", failure.what());
    }
}

scanInfo::EnvironmentLighting::EnvironmentLighting(int mode, float intensity, Color light, Color ground, Color equator,
                                                   Color sky)
    : ambientMode(mode), ambientIntensity(intensity), ambientLightColor(truncated(light)),
      ambientEquatorColor(truncated(equator)), ambientGroundColor(truncated(ground)), ambientSkyColor(truncated(sky))
{}

// Overwrites the current scene's light without keeping the old one. A caller that wants it back
// must take GetCurrentSceneLightingData first.
void scanInfo::EnvironmentLighting::applyToScene() const
{
    Lighting& scene = Lighting::current();
    scene.ambientMode = sceneMode(ambientMode);
    scene.ambientIntensity = ambientIntensity;
    scene.ambient = ambientLightColor.toColor();
    scene.ambientEquator = ambientEquatorColor.toColor();
    scene.ambientGround = ambientGroundColor.toColor();
    scene.ambientSky = ambientSkyColor.toColor();
}

void scanInfo::EnvironmentLighting::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(ambientMode);
    stream.Serialize(ambientIntensity);
    stream.Serialize(ambientLightColor);
    stream.Serialize(ambientEquatorColor);
    stream.Serialize(ambientGroundColor);
    stream.Serialize(ambientSkyColor);
}

void scanInfo::EnvironmentLighting::Deserialize(RecordSerializer& stream)
{
    // Failures end here, so scanInfo::Deserialize does not see them and goes on to read the
    // attempt. Fields not reached keep their earlier values.
    try {
        ambientMode = stream.DeserializeInt();
        // An intensity that is no number, from a damaged record, would reach the lighting of the catalogue's model.
        ambientIntensity = stream.DeserializeFloat();
        if (!std::isfinite(ambientIntensity))
            ambientIntensity = 1;
        ambientLightColor = stream.DeserializeColor32();
        ambientEquatorColor = stream.DeserializeColor32();
        ambientGroundColor = stream.DeserializeColor32();
        ambientSkyColor = stream.DeserializeColor32();
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing EnvironmentLighting [{}].", failure.what());
    }
}
