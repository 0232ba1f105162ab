/*
 * Strews models and templates over the ground below an object, as the entries of its 'scatter' key
 * ask. For each entry a ScatterRule picks the places, and one of the entry's models or templates
 * is chosen for each place. Models are appended to meshes shared by a square cell, while each
 * template becomes an object of its own under the holder. The cells fill up over all entries, so
 * finish() must come after the last strew().
 */
#include "engine/mesh/Model.h"
#include "engine/mesh/ScatterRule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectKey.h"
#include "engine/scene/Template.h"

#include <map>

namespace engine {
namespace {

// Models are merged within squares of this size, which are then culled as one.
constexpr float cellSize = 40;

template <class Thing>
const Thing& chosen(const std::vector<Thing>& things, const ScatterRule::Place& place)
{
    // With 3 things a choice of 0.5 gives index 1. A choice of 1 would give 3, one too many, so it
    // is held to the last. The list must not be empty.
    return things[std::min(floorToInt(place.choice * countOf(things)), countOf(things) - 1)];
}

int readLayer(const Node& name, int fallback)
{
    if (name && Layer::named(name.text()) < 0)
        name.fail("unknown layer '" + name.text() + "'");
    return name ? Layer::named(name.text()) : fallback;
}

class Scatterer {
public:
    // The ground is gathered once, before anything is strewn, so later entries do not land on what
    // earlier ones placed. It is declared before the holder, and members are set up in that order.
    Scatterer(SceneObject& object, Reader& fileReader)
        : ground(groundBelow(object, object.matrix())), holder(addChild(object, scatterHolder)), reader(fileReader)
    {}

    void strew(const Node& entry, int index)
    {
        entry.allowKeys({"model", "template", "count", "density", "seed", "slope", "height", "avoid", "within", "clump",
                         "spacing", "scale", "align", "tilt", "sink", "tint", "layer", "solid", "shadows"});
        // Equal means that both lists are empty or both are filled. What passes has at least one
        // item, as chosen() needs.
        if (entry["model"].items().empty() == entry["template"].items().empty())
            entry.fail("give either 'model' or 'template'");
        if (ground.empty())
            entry.fail("there is no solid model at or below this object to scatter over");
        const auto places = ScatterRule(entry, index).placesOn(ground);
        if (entry["model"])
            mergeModels(entry, places);
        else
            placeTemplates(entry, places);
    }

    void finish()
    {
        // The map is sorted by key, so the cells are added in the same order whichever entry
        // filled them first.
        for (const auto& [key, meshes] : cells) {
            SceneObject& cell = addChild(holder, "cell");
            cell.setLayer(key.layer);
            cell.setLocalPosition(key.center());
            for (const Asset<Mesh>& mesh : {meshes.drawn, meshes.solid, meshes.fill})
                if (mesh)
                    mesh->changed();
            meshes.attachTo(cell);
            if (meshes.drawn)
                cell.get<MeshRenderer>()->castShadows = key.shadows;
        }
    }

private:
    // The layer and the shadows are part of the key because a cell's object has one setting for
    // each. Entries that agree on both share their meshes within a square.
    struct CellKey {
        int x = 0;
        int z = 0;
        int layer = 0;
        bool shadows = true;

        Vec3 center() const { return Vec3{x + 0.5f, 0, z + 0.5f} * cellSize; }
        auto operator<=>(const CellKey&) const = default;
    };

    static void append(Asset<Mesh>& merged, const Asset<Mesh>& mesh, const Mat4& pose, Color tint = Color::white)
    {
        // A merged mesh is made only once there is something to put in it, so a cell without solid
        // or fill meshes keeps them null and finish() passes them over.
        if (!mesh)
            return;
        if (!merged)
            merged = Asset<Mesh>::make();
        merged->append(*mesh, pose, tint);
    }

    void mergeModels(const Node& entry, const std::vector<ScatterRule::Place>& places)
    {
        std::vector<Asset<Model>> models;
        for (const Node& item : entry["model"].items()) {
            models.push_back(Asset<Model>::from(item));
            if (!models.back() || !models.back()->joints.empty())
                item.fail("expected a model without joints; scatter a 'template' for one that moves");
        }
        const int layer = readLayer(entry["layer"], Layer::standard);
        const bool shadows = entry.get("shadows", true);
        const bool solid = entry.get("solid", true);
        const Color tint = entry.get("tint", Color{0.85f, 0.85f, 0.85f});
        for (const ScatterRule::Place& place : places) {
            // Rounded down, not towards zero, so that the squares on both sides of 0 stay apart: x
            // = 50 falls in square 1 with its centre at 60, and x = -10 in square -1 with its
            // centre at -20.
            const CellKey key{floorToInt(place.position.x / cellSize), floorToInt(place.position.z / cellSize), layer,
                              shadows};
            // Relative to the centre, because finish() moves the cell's object there. A model at x
            // = 50 is appended at -10.
            const Mat4 pose = Mat4::pose(place.position - key.center(), place.rotation, Vec3::one * place.scale);
            const Model::Meshes& meshes = chosen(models, place)->body;
            // The hue runs from white to the entry's tint: halfway to the usual 0.85 is 0.925.
            append(cells[key].drawn, meshes.drawn, pose, lerp(Color::white, tint, place.hue));
            if (solid) {
                append(cells[key].solid, meshes.solid, pose);
                append(cells[key].fill, meshes.fill, pose);
            }
        }
    }

    void placeTemplates(const Node& entry, const std::vector<ScatterRule::Place>& places)
    {
        for (const char* key : {"tint", "layer", "solid", "shadows"})
            if (entry[key])
                entry[key].fail("this is for models; a template says so itself");
        std::vector<Template> templates;
        for (const Node& item : entry["template"].items()) {
            if (item.isScalar() && (item.text().starts_with('/') || item.text().starts_with('.')))
                item.fail("expected a template's name or an object in place");
            // The reference from emplace_back() is used at once, before the next item can make the
            // vector move its elements.
            Codec<Template>::read(templates.emplace_back(), item, reader);
        }
        for (const ScatterRule::Place& place : places) {
            const SceneObject& source = *chosen(templates, place);
            SceneObject& copy = instantiateUnder(source, holder);
            copy.setName(source.name());
            copy.setLocalPosition(place.position);
            // The template's own turn is applied first and the place's turn after it. Its scale is
            // multiplied likewise, so 2 at a place of 1.5 becomes 3, but its own position is
            // replaced.
            copy.setLocalRotation(place.rotation * source.localRotation());
            copy.setLocalScale(source.localScale() * place.scale);
        }
    }

    std::vector<GroundTriangle> ground;
    SceneObject& holder;
    Reader& reader;
    std::map<CellKey, Model::Meshes> cells;
};

void scatter(SceneObject& object, const Node& value, Reader& reader)
{
    Scatterer scatterer(object, reader);
    int index = 0;
    // The index goes to ScatterRule along with the entry, so moving an entry within the list
    // changes what its rule is given.
    for (const Node& entry : value.items())
        scatterer.strew(entry, index++);
    scatterer.finish();
}

const ObjectKey scatterKey("scatter", ObjectKey::When::afterFields, scatter);

} // namespace
} // namespace engine
