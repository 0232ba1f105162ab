/*
 * Turns a recipe into a clip whose tracks are ready to sample. Under `keys`, each channel of a
 * part becomes a track of its own; under `waves`, each channel of a wave does. A key is either one
 * of the options listed here or the name of a channel, which decides how its values are read and
 * whether they add to the rest pose or replace it. Keyed tracks are read first, because the length
 * and the closing of a loop depend on their last keys. Mistakes are reported at the node that
 * holds them.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

using Kind = Channel::Kind;
using Meaning = Track::Meaning;

struct PoseChannel {
    std::string_view name;
    Kind kind;
    Meaning meaning;
};

// One kind can appear under several names that differ in meaning: `move` adds to the rest
// position, while `at` replaces it.
constexpr PoseChannel poseChannels[] = {
    {"move", Kind::position, Meaning::offset},  {"turn", Kind::rotation, Meaning::offset},
    {"scale", Kind::scale, Meaning::offset},    {"at", Kind::position, Meaning::value},
    {"angles", Kind::rotation, Meaning::value}, {"size", Kind::scale, Meaning::value},
    {"lookAt", Kind::rotation, Meaning::aim},   {"active", Kind::active, Meaning::value}};

// These stand beside the channel names in the same map, so the readers skip them. They are also
// listed when a key is unknown.
const std::vector<std::string_view> keyOptions{"ease", "mirror"};
const std::vector<std::string_view> waveOptions{"part", "shape", "cycles", "phase", "stagger", "gait", "mirror"};

// The name serves only to place the error.
Kind kindOf(const FieldInfo& field, const Node& name)
{
    const std::pair<const std::type_info&, Kind> kinds[] = {
        {typeid(float), Kind::number}, {typeid(int), Kind::whole}, {typeid(bool), Kind::flag},
        {typeid(Vec2), Kind::vec2},    {typeid(Vec3), Kind::vec3}, {typeid(Color), Kind::color}};
    for (const auto& [type, kind] : kinds)
        if (type == *field.ops->type)
            return kind;
    name.fail("only a number, flag, vector or colour can be animated");
}

// "Light.intensity"
Channel fieldChannel(const Node& name, std::size_t dot)
{
    // Only the first dot splits the name. Both lookups rely on `fail` not returning, since the
    // pointers are used right after it.
    const std::string componentName = name.text().substr(0, dot);
    const std::string fieldName = name.text().substr(dot + 1);
    std::vector<std::string_view> known;

    const TypeInfo* component = TypeInfo::component(componentName);
    if (!component) {
        for (const TypeInfo* type : TypeInfo::components())
            known.push_back(type->name);
        name.fail(unknownName("component", componentName, known));
    }
    const FieldInfo* field = component->field(fieldName);
    if (!field) {
        for (const FieldInfo& other : component->fields)
            known.push_back(other.name);
        name.fail(unknownName("field", fieldName, known));
    }
    return {kindOf(*field, name), component, field};
}

// A name with a dot is a component's field and gets the meaning `value`; a wave changes that
// afterwards. `otherKeys` is a copy that grows by the channel names, so that the error can list
// everything allowed.
Track trackFor(const Node& name, std::vector<std::string_view> otherKeys)
{
    if (const std::size_t dot = name.text().find('.'); dot != std::string::npos)
        return {.channel = fieldChannel(name, dot), .meaning = Meaning::value};
    for (const PoseChannel& channel : poseChannels) {
        if (channel.name == name.text())
            return {.channel = {channel.kind}, .meaning = channel.meaning};
        otherKeys.push_back(channel.name);
    }
    name.fail(unknownName("key", name.text(), otherKeys));
}

// Single numbers and switches live in `w`, vectors in `xyz`, and a colour uses both, with its
// alpha in `w`. Whatever reads the sample has to go by the same kind.
Sample readSample(const Node& value, Kind kind)
{
    switch (kind) {
    case Kind::active:
    case Kind::flag:
        return {.w = value.as<bool>() ? 1.f : 0.f};
    case Kind::number:
    case Kind::whole:
        return {.w = value.as<float>()};
    case Kind::vec2:
        return {toVec3(value.as<Vec2>())};
    case Kind::color: {
        const auto color = value.as<Color>();
        return {{color.r, color.g, color.b}, color.a};
    }
    case Kind::rotation:
        // A single number is a turn about the up axis: 90 becomes up * 90.
        return {value.isScalar() ? Vec3::up * value.as<float>() : value.as<Vec3>()};
    case Kind::position:
    case Kind::scale:
    case Kind::vec3:
        break;
    }
    return {value.as<Vec3>()};
}

// Seconds to values, or one value for the whole clip.
void readKeys(Track& track, const Node& keys)
{
    // A scale is written as a factor, and kept as an offset from 1 so that waves add to it.
    const bool factor = track.channel.kind == Kind::scale && track.meaning == Meaning::offset;
    const auto add = [&](float time, const Node& value) {
        track.keys.push_back({time, readSample(value, track.channel.kind) - Sample{factor ? Vec3::one : Vec3::zero}});
    };
    // One key is enough for a constant, because sampling holds the last key's value from its time
    // on.
    if (!keys.isMap())
        return add(0, keys);

    for (const auto& [time, value] : keys.entries()) {
        // Equal times are refused too, so the span between two neighbouring keys, by which
        // sampling divides, is above 0.
        if (time.as<float>() < 0 || (!track.keys.empty() && time.as<float>() <= track.keys.back().time))
            time.fail("the times of keys must rise from 0");
        add(time.as<float>(), value);
    }
    if (track.keys.empty())
        keys.fail("there are no keys");

    const Track::Key first = track.keys.front();
    // A track that starts late needs a state for the time before. A switch that first turns on at
    // 2 seconds gets a key at 0 with 1 - 1 = 0, so it is off until then. An offset starts from
    // nothing and eases into its first key. Other tracks need no extra key, as they hold their
    // first value.
    if (first.time > 0 && track.channel.isSwitch())
        track.keys.insert(track.keys.begin(), {0, {.w = 1 - first.value.w}});
    else if (first.time > 0 && track.meaning == Meaning::offset)
        track.keys.insert(track.keys.begin(), Track::Key{});
}

void readKeyedPart(std::vector<Track>& tracks, const Node& part, const Node& channels, Track::Ease ease)
{
    for (const auto& [name, keys] : channels.entries()) {
        if (std::ranges::count(keyOptions, name.text()))
            continue;
        Track& track = tracks.emplace_back(trackFor(name, keyOptions));
        track.parts = {part};
        track.mirror = channels.get("mirror", false);
        // The part's own ease goes before the clip's. Switches ignore both, since a blend of on
        // and off would have no meaning.
        track.ease = track.channel.isSwitch() ? Track::Ease::step : channels.get("ease", ease);
        readKeys(track, keys);
    }
}

// All channels of one wave share its parts and timing, but each gets its own track and amplitude.
void readWave(std::vector<Track>& tracks, const Node& wave)
{
    const std::size_t before = tracks.size();
    for (const auto& [name, amplitude] : wave.entries()) {
        if (std::ranges::count(waveOptions, name.text()))
            continue;
        Track& track = tracks.emplace_back(trackFor(name, waveOptions));
        // Fields arrive here with the meaning `value` and are let through; `at`, `angles`, `size`
        // and `lookAt` are not, because a wave can only be added to something.
        if (track.channel.isSwitch() || (track.meaning != Meaning::offset && !track.channel.field))
            name.fail("a wave takes move, turn, scale or a component's number, vector or colour");
        track.meaning = Meaning::offset;
        track.amplitude = readSample(amplitude, track.channel.kind);
        for (const Node& part : wave.require("part").items())
            track.parts.push_back(part);
        track.shape = wave.get("shape", track.shape);
        track.cycles = wave.get("cycles", track.cycles);
        track.stagger = wave.get("stagger", track.stagger);
        track.gait = wave.get("gait", track.gait);
        track.mirror = wave.get("mirror", track.mirror);
        // Without a phase the track keeps its single default of 0, so the list has an entry either
        // way.
        if (const auto phases = wave["phase"].items(); !phases.empty()) {
            track.phases.clear();
            for (const Node& phase : phases)
                track.phases.push_back(phase.as<float>());
        }
    }
    if (tracks.size() == before)
        wave.fail("this wave moves nothing");
}

} // namespace

AnimationClip AnimationClip::read(const Node& recipe)
{
    AnimationClip clip;
    // Waves must wait until the end of this function: the loops below take the last key of every
    // track, and a wave has none.
    for (const auto& [part, channels] : recipe["keys"].entries())
        readKeyedPart(clip.tracks, part, channels, recipe.get("ease", Track::Ease::smooth));

    float lastKey = 0;
    for (const Track& track : clip.tracks)
        lastKey = std::max(lastKey, track.keys.back().time);
    // Without a `length`, keys that end at 1.2 make a clip of 1.2 seconds. If no key lies after 0,
    // the default of 1 second stays.
    clip.length = recipe.get("length", lastKey > 0 ? lastKey : clip.length);
    if (clip.length <= 0 || clip.length < lastKey)
        recipe["length"].fail("the length must be above 0 and reach the last key");
    clip.loop = recipe.get("loop", clip.loop);
    clip.reverse = recipe.get("reverse", clip.reverse);

    // Brings each track back to its first value at the end, so that the loop has no jump. With a
    // length of 2 and keys at 0 and 1.5, a third key is added at 2. A track whose last key is
    // already at the end is left as written.
    if (clip.loop)
        for (Track& track : clip.tracks)
            if (track.keys.back().time < clip.length)
                track.keys.push_back({clip.length, track.keys.front().value});

    for (const Node& wave : recipe["waves"].items())
        readWave(clip.tracks, wave);
    return clip;
}

} // namespace engine
