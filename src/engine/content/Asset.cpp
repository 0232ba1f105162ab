/*
 * Builds assets from recipes and shares them, so that asking twice gives the same object. A name
 * or a recipe written in place is looked up in its own map; on a miss, parameters are filled in,
 * the chain of `use:` is merged and the kind's function builds the result. Both maps own what they
 * hold, so an asset lives until a release finds it unused.
 */
#include "engine/content/Asset.h"

#include "engine/content/Content.h"

#include <map>

namespace engine {
namespace {

constexpr int deepestUse = 32;

// Two kinds may share a folder, so the builder is part of the key.
using Builder = decltype(AssetKind::build);

struct InPlace {
    // Keeps its identity from being given to another.
    Node recipe;
    std::shared_ptr<AssetBase> asset;
};

std::map<std::pair<Builder, std::string>, std::shared_ptr<AssetBase>> named;
std::map<std::pair<Builder, std::uint64_t>, InPlace> inPlace;

// Recipes load other recipes, so a circle shows as endless nesting.
class Nesting {
public:
    // Fails before counting: a constructor that throws gets no destructor call, so the depth would
    // otherwise stay one too high.
    explicit Nesting(const Node& recipe)
    {
        if (depth >= deepestUse)
            recipe.fail("this recipe uses itself");
        ++depth;
    }

    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    static inline int depth = 0;
};

std::shared_ptr<AssetBase> buildFrom(const AssetKind& kind, const Node& recipe)
{
    const Nesting nesting(recipe);
    return kind.build(expandRecipe(kind.folder, bindParameters(recipe, {})));
}

} // namespace

Node bindParameters(const Node& item, const Node& arguments)
{
    // An item without `params:` has no names to allow, so any argument given to it fails at its
    // key.
    const Node defaults = item.isMap() ? item["params"] : Node{};
    std::vector<std::string_view> names;
    for (const Node::Entry& entry : defaults.entries())
        names.push_back(entry.key.text());
    arguments.allowKeys(names);
    return defaults ? item.without("params").substituted(defaults.merged(arguments)) : item;
}

Node expandRecipe(std::string_view folder, const Node& recipe)
{
    if (!recipe.isMap() || !recipe["use"])
        return recipe;
    const Nesting nesting(recipe);
    const Node base = bindParameters(Content::item(folder, recipe["use"].text(), recipe["use"]), recipe["with"]);
    // The base is resolved first, so the nearest recipe wins: if a uses b and b uses c, the keys
    // of c are replaced by those of b, then by those of a.
    return expandRecipe(folder, base).merged(recipe.without("use").without("with"));
}

std::shared_ptr<AssetBase> AssetKind::load(std::string_view name, const Node& askedBy) const
{
    const Node recipe = Content::item(folder, name, askedBy);
    // The reference survives the build, though that may load more assets, because a map does not
    // move its entries. If the build throws, the entry stays empty and the next load tries again.
    std::shared_ptr<AssetBase>& asset = named[{build, std::string(name)}];
    if (!asset) {
        asset = buildFrom(*this, recipe);
        asset->name = name;
    }
    return asset;
}

std::shared_ptr<AssetBase> AssetKind::from(const Node& node) const
{
    if (!node)
        return nullptr;
    if (node.isScalar())
        return load(node.text(), node);
    const std::pair key(build, node.identity());
    // Built before it is inserted, so a recipe that fails leaves no entry behind.
    if (!inPlace.contains(key))
        inPlace.emplace(key, InPlace{node, buildFrom(*this, node)});
    return inPlace.at(key).asset;
}

std::vector<AssetKind>& AssetKind::all()
{
    // Made on the first call, because assets register while globals are still being set up, in no
    // fixed order between source files.
    static std::vector<AssetKind> kinds;
    return kinds;
}

void AssetKind::releaseUnused()
{
    // A model holds its materials and they their textures, so letting one go may free others.
    for (bool released = true; released;) {
        // A count of 1 means that only the map still holds it.
        released = std::erase_if(inPlace, [](const auto& entry) { return entry.second.asset.use_count() == 1; }) > 0;
        released |= std::erase_if(named, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
    }
}

// Assets held elsewhere live on, but the next load builds a second one.
void AssetKind::releaseAll()
{
    inPlace.clear();
    named.clear();
}

} // namespace engine
