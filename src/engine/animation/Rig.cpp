#include "engine/animation/Rig.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/PartSearch.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

// Closer than this, parts count as on the centre line, or as abreast.
constexpr float placeTolerance = 0.01f;

bool isLeft(Vec3 place)
{
    return place.x < -placeTolerance;
}

// Legs alternate from side to side and from front to back: a trot on four, a tripod on six.
float gaitPhase(Vec3 place, const std::vector<Vec3>& places)
{
    const auto ahead = std::ranges::count_if(
        places, [&](Vec3 other) { return isLeft(other) == isLeft(place) && other.z > place.z + placeTolerance; });
    return (ahead + isLeft(place)) % 2 == 0 ? 0 : 0.5f;
}

Vec3 mirrorSigns(Kind kind)
{
    if (kind == Kind::position)
        return {-1, 1, 1};
    return kind == Kind::rotation ? Vec3{1, -1, -1} : Vec3::one;
}

} // namespace

void Rig::bind(SceneObject& root, const AnimationSet& set)
{
    release(root);
    // Positions come first, because an aim starts from where its part has got to.
    for (const AnimationSet::State& state : set.states)
        for (const Track& track : state.clip.tracks)
            if (track.channel.kind == Kind::position)
                for (const AnimatedValue& value : findParts(root, track))
                    targetFor(value);

    for (const AnimationSet::State& state : set.states) {
        std::vector<Drive>& drives = drivesOfStates.emplace_back();
        for (const Track& track : state.clip.tracks)
            addDrives(drives, root, track);
        std::ranges::stable_sort(drives, {}, &Drive::target);
    }
}

void Rig::release(const SceneObject& root)
{
    for (const Target& target : std::exchange(targets, {})) {
        const Kind kind = target.value.channel.kind;
        const bool placedByCloner =
            cloned && target.value.part.get() == &root && (kind == Kind::position || kind == Kind::rotation);
        if (target.displaced && !placedByCloner)
            target.value.write(target.rest);
    }
    drivesOfStates.clear();
    cloned = false;
}

void Rig::addDrives(std::vector<Drive>& drives, SceneObject& root, const Track& track)
{
    const std::vector<AnimatedValue> values = findParts(root, track);
    std::vector<Vec3> places;
    for (const AnimatedValue& value : values) {
        // By local poses, which hold even while the root is scaled to nothing.
        Vec3& place = places.emplace_back();
        for (const SceneObject* part = value.part.get(); part != &root; part = part->parent().get())
            place = part->localPosition() + part->localRotation() * (place * part->localScale());
    }

    for (std::size_t i = 0; i < values.size(); ++i) {
        Drive& drive = drives.emplace_back(Drive{targetFor(values[i]), &track});
        drive.phase = track.phases[i % track.phases.size()] - track.stagger * static_cast<float>(i);
        if (track.gait)
            drive.phase += gaitPhase(places[i], places);
        if (track.mirror && isLeft(places[i]))
            drive.signs = mirrorSigns(track.meaning == Track::Meaning::aim ? Kind::position : track.channel.kind);
    }
}

std::size_t Rig::targetFor(const AnimatedValue& value)
{
    const auto index = static_cast<std::size_t>(std::ranges::find(targets, value, &Target::value) - targets.begin());
    if (index == targets.size()) {
        const Sample rest = value.read();
        targets.push_back({value, rest, rest, rest});
    }
    return index;
}

void Rig::startFade()
{
    for (Target& target : targets)
        target.fadingFrom = target.shown;
}

void Rig::pose(std::size_t state, const AnimationClip& clip, float progress, float weight)
{
    const float place = clip.placeAt(progress);
    const std::vector<Drive>& drives = drivesOfStates[state];
    auto next = drives.begin();
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Target& target = targets[index];
        const auto first = next;
        while (next != drives.end() && next->target == index)
            ++next;
        const bool driven = first != next;
        if (!driven && !target.displaced)
            continue;

        const Sample wanted = driven ? evaluate(target, {first, next}, place, clip.length) : target.rest;
        target.shown = target.value.blend(target.fadingFrom, wanted, weight);
        target.displaced = driven || weight < 1;
        target.value.write(target.shown);
    }
}

Sample Rig::evaluate(const Target& target, std::span<const Drive> drives, float place, float length)
{
    const Kind kind = target.value.channel.kind;
    Sample base = target.rest;
    Sample offset;
    for (const Drive& drive : drives) {
        const Track& track = *drive.track;
        Sample sample = track.keys.empty() ? track.waveAt(place, drive.phase) : track.keyedAt(place * length);
        sample.xyz = sample.xyz * drive.signs;
        if (track.meaning == Track::Meaning::offset)
            offset = offset + sample;
        else if (track.meaning == Track::Meaning::value)
            base = kind == Kind::rotation ? toSample(Quat::euler(sample.xyz)) : sample;
        else if (target.value.part)
            base = toSample(Quat::lookRotation(sample.xyz - target.value.part->localPosition()));
    }

    if (kind == Kind::rotation)
        return toSample(toQuat(base) * Quat::euler(offset.xyz));
    if (kind == Kind::scale)
        return {base.xyz * (Vec3::one + offset.xyz)};
    return base + offset;
}

void Rig::remap(const Remap& copies)
{
    // A part that has been taken out from below the original has no copy.
    std::erase_if(targets,
                  [&](const Target& target) { return copies(target.value.part.get()) == target.value.part.get(); });
    for (Target& target : targets) {
        remapValue(target.value.part, copies);
        remapValue(target.value.component, copies);
    }
    cloned = true;
}

} // namespace engine
