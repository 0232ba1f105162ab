/*
 * Turns the path in a scan's record into a fresh model. The path is split into names, the first
 * name with a template decides what is instantiated, and the scanned piece is then looked for
 * inside that copy. If it is missing, the record's path is reversed and one more attempt made.
 * Failures travel as exceptions to create, which logs them and returns null.
 */
#include "economy/catalog/scanModel.h"

#include "economy/scanning/scannableObject.h"
#include "engine/content/Content.h"
#include "foundation/extensions/TransformExtensions.h"
#include "planet/props/scenePropsManager.h"

namespace {

using Names = std::vector<std::string>;

// Empty parts are dropped, so "/rock//top" gives "rock" and "top".
Names partsOf(const std::string& path)
{
    Names parts;
    for (const std::string_view part : split(path, '/'))
        if (!part.empty())
            parts.emplace_back(part);
    return parts;
}

// "rock (2)" gives "rock".
std::string baseOf(const std::string& name)
{
    const std::size_t bracket = name.find('(');
    return bracket == std::string::npos ? name : std::string(trimmed(name.substr(0, bracket)));
}

// What is placed by hand is in none of the planets' pools.
Template scannableTemplateNamed(const std::string& name)
{
    // The added slashes make whole path parts match: "rock" fits "props/rock" but not
    // "props/bigrock".
    for (const std::string& item : Content::names("templates"))
        if (("/" + item).ends_with("/" + name))
            if (const Template found = Template::named(item); found->getBelow<scannableObject>(Search::all))
                return found;
    return {};
}

Template findTemplate(const Names& parts)
{
    const Ref<scenePropsManager> props = scenePropsManager::props();
    // For each name the pools are asked first, with the full name; only the search through the
    // content drops a bracketed number.
    for (const std::string& part : parts) {
        if (const Template pooled = props ? props->FindPropByName(part) : Template())
            return pooled;
        if (const Template placed = scannableTemplateNamed(baseOf(part)))
            return placed;
    }
    return {};
}

void reversePath(scanInfo& scan, const Names& parts)
{
    scan.templatePath.clear();
    // Each part goes in front of the earlier ones, so "a/b/c" grows as "a", "b/a", "c/b/a".
    for (const std::string& part : parts)
        scan.templatePath.insert(0, scan.templatePath.empty() ? part : part + "/");
    scan.attempt = scanInfo::secondAttempt;
}

// A template, or the piece of one that was scanned, instantiated below `holder`.
SceneObject& instantiateScanned(scanInfo& scan, SceneObject& holder)
{
    const Names parts = partsOf(scan.templatePath);
    const Template source = findTemplate(parts);
    if (!source)
        throw std::runtime_error("no template has any of these names");

    SceneObject& whole = instantiateUnder(*source, holder);
    // There is at least one part here, since an empty path finds no template and has already
    // thrown.
    const std::string& leaf = parts.back();
    const std::string base = baseOf(leaf);
    // The second attempt settles for the whole template, which also ends the recursion below after
    // one round.
    if (scan.attempt == scanInfo::secondAttempt || source.name() == leaf || source.name() == base)
        return whole;
    for (const std::string& name : {leaf, base})
        if (const Ref<SceneObject> piece = TransformExtensions::FindChildRecursively(whole, name))
            return *piece;

    Log::error("Found no piece [{}] or [{}] for the scan of [{}]. Reversing the path.", leaf, base, scan.templatePath);
    reversePath(scan, parts);
    return instantiateScanned(scan, holder);
}

} // namespace

Ref<SceneObject> scanModel::create(scanInfo& scan)
{
    // Nothing starts below an inactive object, and whatever is left there goes with it.
    SceneObject& holder = SceneObject::create("scanModelHolder");
    holder.setActive(false);
    holder.destroy();
    try {
        SceneObject& model = instantiateScanned(scan, holder);
        model.get<scannableObject>()->deserializeVisualState(scan.visualData);
        // Must come before the model leaves its inactive holder, or it would become active on the
        // way out. Leaving the holder then saves it from being destroyed along with it.
        model.setActive(false);
        model.setParent(nullptr);
        return model;
    } catch (const std::exception& failure) {
        Log::error("Cannot show a model for the scan of [{}]: {}", scan.templatePath, failure.what());
        return nullptr;
    }
}
