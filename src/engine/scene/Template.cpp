/*
 * Turns descriptions into objects that can be copied. A Template refers either to a live object or
 * to a shared recipe, which is built into a dormant object at the first use and reused from then
 * on. The codec chooses between the two by how the value is written, and the instantiate functions
 * copy the source and let the copy enter the scene.
 */
#include "engine/scene/Template.h"

#include "engine/content/Content.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"

#include <map>

namespace engine {

struct Template::Recipe {
    Node description;
    // Empty for one written in place.
    std::string name;
    // Stays empty until somebody dereferences the template.
    std::unique_ptr<SceneObject> built;
    // Set while the build runs, to notice a template that needs itself.
    bool building = false;

    using Key = std::pair<std::string, std::uint64_t>;
    // The table's own share counts as one use, which releaseUnused relies on.
    static inline std::map<Key, std::shared_ptr<Recipe>> known;
};

namespace {

std::unique_ptr<SceneObject> namedCopy(const SceneObject& source)
{
    auto copy = Lifecycle::dormantCopy(source);
    copy->setName(source.name() + "(Clone)");
    return copy;
}

} // namespace

Template Template::of(const Node& node, std::string_view name)
{
    Template result;
    // Templates written in place share the empty name, so the node's identity tells them apart.
    // The same name with another node also gets a recipe of its own.
    auto& recipe = Recipe::known[{std::string(name), node.identity()}];
    if (!recipe)
        recipe = std::make_shared<Recipe>(Recipe{node, std::string(name)});
    result.recipe = recipe;
    return result;
}

Template Template::named(std::string_view name)
{
    return of(Content::item("templates", name), name);
}

SceneObject& Template::operator*() const
{
    if (!recipe)
        return *live;
    if (recipe->built)
        return *recipe->built;
    // Building may dereference other templates and come back here. The second arrival finds the
    // flag set and fails instead of recursing without end.
    if (std::exchange(recipe->building, true))
        recipe->description.fail("this template uses itself");
    try {
        recipe->built = ObjectBuilder::build(bindParameters(recipe->description, {}), name());
    } catch (...) {
        // Without this, a later attempt would report a template using itself instead of the real
        // cause.
        recipe->building = false;
        throw;
    }
    recipe->building = false;
    if (!recipe->description["name"])
        recipe->built->setName(name());
    return *recipe->built;
}

// Does not build anything just to learn a name. Before the build it takes the template's own name,
// then the "name" key, then the first entry of "use", and "object" if there is none.
std::string Template::name() const
{
    if (!recipe || recipe->built)
        return (**this).name();
    if (!recipe->name.empty())
        return ObjectBuilder::defaultName(recipe->name);
    const auto uses = recipe->description["use"].items();
    return recipe->description.get("name", uses.empty() ? "object" : ObjectBuilder::defaultName(uses[0].text()));
}

std::vector<Template> Template::writtenInPlace()
{
    std::vector<Template> templates;
    for (const auto& [key, recipe] : Recipe::known)
        if (recipe->name.empty())
            templates.emplace_back().recipe = recipe;
    return templates;
}

void Template::releaseUnused()
{
    // A count of 1 means that only the table holds the recipe. Erasing one may free the last use
    // of another; if that was already passed over, it goes at the next call.
    std::erase_if(Recipe::known, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Template::releaseAll()
{
    // Templates can name each other in a circle, so dropping the table would not be enough.
    for (const auto& [key, recipe] : std::exchange(Recipe::known, {}))
        recipe->built.reset();
}

// Four forms: nothing gives an empty template, a structured node is one written in place, text
// starting with "/" or "." refers to an object, and other text names a template.
void Codec<Template>::read(Template& value, const Node& node, Reader& reader)
{
    if (!node) {
        value = {};
    } else if (!node.isScalar()) {
        for (const Node& use : node["use"].items())
            Content::mention("templates", use);
        value = Template::of(node, "");
    } else if (node.text().starts_with('/') || node.text().starts_with('.')) {
        value = Template(reader.object(node));
    } else {
        Content::mention("templates", node);
        value = Template::named(node.text());
    }
}

SceneObject& instantiate(const SceneObject& source)
{
    return instantiate(source, source.position(), source.rotation());
}

SceneObject& instantiate(const SceneObject& source, Vec3 position, Quat rotation)
{
    auto copy = namedCopy(source);
    // The copy has no parent yet, so local and world pose are the same. It is placed before it
    // enters, so callbacks find it where it belongs.
    copy->setLocalPosition(position);
    copy->setLocalRotation(rotation);
    return Lifecycle::enter(std::move(copy));
}

SceneObject& instantiateUnder(const SceneObject& source, SceneObject& parent)
{
    // The copy keeps its local pose, which now counts from the parent.
    return Lifecycle::enter(namedCopy(source), &parent);
}

} // namespace engine
