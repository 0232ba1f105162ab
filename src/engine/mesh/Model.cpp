/*
 * Bakes sketches into meshes and puts them on scene objects. Model::fromContent() reads a sketch,
 * may move its drawn body into chunk joints, and bakes meshes to draw, to collide with and to fill
 * for the body and each joint. Attaching a model first empties the joints an earlier one left,
 * then reuses children by name and adds those that are missing. This lets a model be replaced
 * without removing objects.
 */
#include "engine/mesh/Model.h"

#include "engine/mesh/Noise.h"
#include "engine/mesh/Part.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectKey.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace engine {
namespace {

constexpr float usualShade = 0.06f;

using Faces = std::vector<const Face*>;

// Faces of the same slant and tone come out alike.
float facetLight(const Face& face, Vec3 normal)
{
    // With the usual 0.06, noise of -1..1 gives a light of 0.91 to 1.03. Smooth and unlit faces
    // without a shade of their own stay at exactly 1, so no facet edges show.
    const float amount = face.shade.value_or(face.isLit() && !face.smooth ? usualShade : 0);
    return 1 + amount * (noise(normal * 7.3f, face.tone) - 0.5f);
}

// The normals of smooth faces, summed where they meet.
class SharedNormals {
public:
    // Corners meet only if their coordinates are equal; the slightest difference leaves a seam.
    // at() throws for a position that no smooth face has.
    explicit SharedNormals(const Faces& faces)
    {
        for (const Face* face : faces)
            if (face->smooth)
                for (const Corner& corner : face->corners)
                    sums[keyOf(corner.position)] += face->normal();
    }

    Vec3 at(Vec3 position) const { return sums.at(keyOf(position)).normalized(); }

private:
    static std::array<float, 3> keyOf(Vec3 p) { return {p.x, p.y, p.z}; }

    std::map<std::array<float, 3>, Vec3> sums;
};

// Every triangle gets three vertices of its own, because flat normals and light belong to the
// facet. Normals are summed over all faces beforehand, so a smooth corner does not depend on their
// order.
Asset<Mesh> bake(const Faces& faces, Vec3 origin)
{
    const auto mesh = Asset<Mesh>::make();
    const SharedNormals shared(faces);
    for (const Face* face : faces) {
        auto& indices = mesh->surfaceFor(face->material).indices;
        for (std::size_t i = 2; i < face->corners.size(); ++i) {
            const Corner &a = face->corners[0], &b = face->corners[i - 1], &c = face->corners[i];
            const Vec3 facing = cross(b.position - a.position, c.position - a.position);
            // A triangle without area has no normal, and dividing by its length would give NaN.
            if (facing.lengthSquared() == 0)
                continue;
            const Vec3 normal = facing / facing.length();
            const float light = facetLight(*face, normal);
            for (const Corner* corner : {&a, &b, &c}) {
                indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
                mesh->vertices.push_back({corner->position - origin,
                                          face->smooth ? shared.at(corner->position) : normal,
                                          Color32::from(corner->color.shaded(corner->light * light)), corner->uv});
            }
        }
    }
    mesh->changed();
    return mesh;
}

// Moves what is drawn of the body into a child for each square of that size, so that those out of view are culled.
void divideIntoChunks(Sketch& sketch, float size)
{
    std::map<std::pair<int, int>, int> jointOfSquare;
    std::vector<Face> solids;
    for (Face& face : sketch.faces) {
        if (face.joint >= 0 || face.hidden)
            continue;
        // The body keeps a hidden copy to collide with, so the collider stays in one piece. Copies
        // wait in a list of their own, because adding to the faces during the loop would
        // invalidate it.
        if (face.solid.value_or(false))
            solids.emplace_back(face).hidden = true;
        // The first corner decides for the whole face, even if it reaches into the next square.
        // Rounding is downward: at a size of 20, x = 45 falls in square 2 and x = -5 in square -1.
        const Vec3 square = face.corners[0].position / size;
        const auto [entry, isNew] =
            jointOfSquare.emplace(std::pair(floorToInt(square.x), floorToInt(square.z)), countOf(sketch.joints));
        if (isNew)
            sketch.joints.push_back({fmt::format("chunk{}", jointOfSquare.size())});
        face.joint = entry->second;
        face.solid = false;
    }
    std::ranges::move(solids, std::back_inserter(sketch.faces));
}

Model::Meshes meshesOf(const Sketch& sketch, int joint)
{
    Faces drawn;
    Faces solid;
    Faces fill;
    for (const Face& face : sketch.faces) {
        if (face.joint != joint)
            continue;
        if (!face.hidden)
            drawn.push_back(&face);
        // A face for walkers goes to the fill alone, even if it is marked solid too.
        if (face.walkers)
            fill.push_back(&face);
        else if (face.solid.value_or(false))
            solid.push_back(&face);
    }
    const Vec3 origin = joint < 0 ? Vec3{} : sketch.joints[joint].pivot;
    Model::Meshes meshes{drawn.empty() ? nullptr : bake(drawn, origin)};
    // Both lists follow the order of the sketch, so equal lists mean the same faces, and one mesh
    // serves for both.
    if (!solid.empty())
        meshes.solid = solid == drawn ? meshes.drawn : bake(solid, origin);
    if (!fill.empty())
        meshes.fill = bake(fill, origin);
    return meshes;
}

template <class T>
void showOn(SceneObject& object, const Asset<Mesh>& mesh)
{
    // A component that exists is given the mesh even when there is none, which clears what an
    // earlier model showed.
    if (const Ref<T> existing = object.get<T>())
        existing->setMesh(mesh);
    else if (mesh)
        object.add<T>().setMesh(mesh);
}

// Marks the children that a model made, so that a model which replaces it can find them.
class ModelJoint : public Component {};

// Follows only children that carry the mark, and keeps the objects themselves so that jointOf()
// can use them again.
void emptyJoints(SceneObject& object)
{
    for (const Ref<SceneObject>& child : object.children()) {
        if (child->get<ModelJoint>()) {
            Model::Meshes{}.attachTo(*child);
            emptyJoints(*child);
        }
    }
}

SceneObject& jointOf(SceneObject& parent, const std::string& name)
{
    // An object found by name is used as it is and gets no mark, so emptyJoints() passes over it
    // unless it had one.
    if (const Ref<SceneObject> existing = parent.find(name))
        return *existing;
    return addChild(parent, name).add<ModelJoint>().object();
}

void attachModel(SceneObject& object, const Node& value, Reader&)
{
    Asset<Model>::from(value)->attachTo(object);
}

const ObjectKey modelKey("model", ObjectKey::When::beforeChildren, attachModel);
const RegisteredAsset<Mesh> registered;

} // namespace

Asset<Mesh> Mesh::fromContent(const Node& recipe)
{
    const auto sketch = Sketch::fromContent(recipe);
    Faces drawn;
    for (const Face& face : sketch->faces)
        if (!face.hidden)
            drawn.push_back(&face);
    return bake(drawn, {});
}

Asset<Model> Model::fromContent(const Node& recipe)
{
    const auto sketch = Sketch::fromContent(recipe);
    if (recipe["chunk"])
        divideIntoChunks(*sketch, readSize(recipe["chunk"]));
    const auto model = Asset<Model>::make();
    model->body = meshesOf(*sketch, -1);
    std::set<std::pair<int, std::string>> taken;
    for (const auto& [name, parent, pivot] : sketch->joints) {
        // Names may repeat under different parents. Side by side, jointOf() would find the first
        // joint's object for the second as well.
        if (!taken.emplace(parent, name).second)
            recipe.fail(fmt::format("two joints side by side are named '{}'", name));
        // Pivots are measured in the whole model: a pivot at 5 under a parent at 3 gives an offset
        // of 2.
        const Vec3 offset = parent < 0 ? pivot : pivot - sketch->joints[parent].pivot;
        model->joints.push_back({name, parent, offset, meshesOf(*sketch, countOf(model->joints))});
    }
    return model;
}

void Model::Meshes::attachTo(SceneObject& object) const
{
    showOn<MeshRenderer>(object, drawn);
    showOn<MeshCollider>(object, solid);
    // The fill has an object of its own, for its layer. It is left untagged, so that what strikes the ground or a wall
    // by its tag (a foe's shot) goes through. The child of a joint that is none now is emptied as well.
    const Ref<SceneObject> existing = object.find(Model::fillName);
    // Without a fill, a holder from an earlier model must still lose its collision mesh.
    if (!fill && !existing)
        return;
    SceneObject& holder =
        existing ? *existing : addChild(object, std::string(Model::fillName)).add<ModelJoint>().object();
    holder.setLayer(Layer::walkerFill);
    showOn<MeshCollider>(holder, fill);
}

void Model::attachTo(SceneObject& object) const
{
    // Has to come first, or it would empty the joints that are filled below.
    emptyJoints(object);
    body.attachTo(object);
    std::vector<SceneObject*> made;
    for (const Joint& joint : joints) {
        // Needs each parent to stand earlier in the list than its children.
        SceneObject& parent = joint.parent < 0 ? object : *made[joint.parent];
        made.push_back(&jointOf(parent, joint.name));
        made.back()->setLocalPosition(joint.localPosition);
        joint.meshes.attachTo(*made.back());
    }
}

} // namespace engine
