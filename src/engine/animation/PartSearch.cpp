/*
 * Finds the objects below a root that a track's part names refer to, and checks that a set's names
 * can be found. Both go through the same search, so a name that passes the check is one that the
 * search finds in that hierarchy. A name may hold stars and may be a path, and `.` is the root
 * itself.
 */
#include "engine/animation/PartSearch.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"

namespace engine {
namespace {

bool matches(std::string_view pattern, std::string_view name)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == name;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    // Tries every length for the star, including none. For `Leg*L` and `LegFrontL` it succeeds
    // when the star has taken `Front`.
    for (std::size_t rest = star; rest <= name.size(); ++rest)
        if (matches(pattern.substr(star + 1), name.substr(rest)))
            return true;
    return false;
}

// Compares from the last name upwards, each step being a direct parent. `Arm/Hand` fits any Hand
// right below an Arm, however deep that is.
bool matchesPath(std::string_view path, const SceneObject& object)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return matches(path, object.name());
    return matches(path.substr(slash + 1), object.name()) && object.parent() &&
           matchesPath(path.substr(0, slash), *object.parent());
}

void addIfSuited(std::vector<AnimatedValue>& found, SceneObject& part, const Channel& channel)
{
    if (const auto value = AnimatedValue::of(part, channel))
        found.push_back(*value);
}

void collect(std::vector<AnimatedValue>& found, SceneObject& parent, std::string_view name, const Channel& channel)
{
    if (name == ".")
        return addIfSuited(found, parent, channel);
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.child(i);
        if (matchesPath(name, child))
            addIfSuited(found, child, channel);
        // A child with its own animator can be matched itself, but what lies below it is left to
        // that animator. A match does not end the search, so parts nested in it are found too.
        if (child.childCount() > 0 && !child.get<Animator>())
            collect(found, child, name, channel);
    }
}

void requirePart(SceneObject& root, const Node& name, const Channel& channel)
{
    std::vector<AnimatedValue> found;
    collect(found, root, name.text(), channel);
    if (!found.empty())
        return;
    // The part may exist and only lack the component, so the message names both.
    const std::string holding = channel.component ? " with a " + channel.component->name : "";
    name.fail("'" + root.name() + "' has no part '" + name.text() + "'" + holding);
}

} // namespace

// Results follow the order of the names, then that of the hierarchy. An object that fits two names
// appears twice.
std::vector<AnimatedValue> findParts(SceneObject& root, const Track& track)
{
    std::vector<AnimatedValue> found;
    for (const Node& name : track.parts)
        collect(found, root, name.text(), track.channel);
    return found;
}

void requireParts(SceneObject& root, const AnimationSet& set)
{
    const auto isOptional = [&](const Node& name) {
        // Patterns are held against the name as written in the clip, not against objects: `Tail*`
        // also excuses `Tail/Tip`.
        return std::ranges::any_of(set.optionalParts,
                                   [&](const auto& pattern) { return matches(pattern, name.text()); });
    };
    for (const AnimationSet::State& state : set.states)
        for (const Track& track : state.clip.tracks)
            for (const Node& name : track.parts)
                if (!isOptional(name))
                    requirePart(root, name, track.channel);
}

} // namespace engine
