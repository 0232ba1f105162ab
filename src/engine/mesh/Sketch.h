#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

class Material;

using Points = std::vector<Vec3>;

struct Corner {
    Vec3 position;
    Color color;
    // Multiplies the colour, whenever that is given.
    float light = 1;
    // As Vertex::uv.
    Vec2 uv;
};

// A convex polygon, clockwise from outside. Whatever is still unset can be given by the groups around it.
struct Face {
    std::vector<Corner> corners;
    Asset<Material> material;
    // Its index in Sketch::joints, or -1 for the model's own object.
    int joint = -1;
    // Faces in one plane get the same shade unless their tones differ.
    int tone = 0;
    std::optional<float> shade;
    std::optional<bool> solid;
    // Solid only to walkers, in place of `solid`: a fill that closes a notch between parts.
    bool walkers = false;
    bool hasColor = false;
    bool hasGlow = false;
    bool hasSway = false;
    bool hasFeet = false;
    bool hidden = false;
    bool smooth = false;

    Vec3 normal() const;
    // Whether it answers to light, so that painted-in shading suits it.
    bool isLit() const;
};

// A model while its recipe is being worked through: loose faces and joints, all in the model's space.
class Sketch : public AssetBase {
public:
    struct Joint {
        std::string name;
        // Always an earlier one, or -1.
        int parent = -1;
        Vec3 pivot;
    };

    static constexpr std::string_view folder = "models";
    static Asset<Sketch> fromContent(const Node& recipe);

    std::vector<Face> faces;
    std::vector<Joint> joints;

    // Drops repeated points, and the face if fewer than three are left.
    void add(const Points& polygon, int tone = 0);
    void add(Face face);
    void add(Sketch other);
    // Joins each ring of points to the next. Rings that run clockwise seen from the last one face outward.
    void addSkin(const std::vector<Points>& rings);
    // The same with both ends closed.
    void addSolid(const std::vector<Points>& rings);
    void addBox(const Bounds& box);

    Bounds bounds() const;
    Points points() const;
    void turnInsideOut();
    // For a closed shape whose winding is not known.
    void faceOutward();
    void transform(const Mat4& matrix);
    // Puts everything below a new joint.
    void hangFrom(std::string jointName, Vec3 pivot);

    template <class Function>
    void movePoints(Function moved)
    {
        for (Face& face : faces)
            for (Corner& corner : face.corners)
                corner.position = moved(corner.position);
        for (Joint& joint : joints)
            joint.pivot = moved(joint.pivot);
    }
};

// Cuts a convex polygon where `side` is zero, into what lies below and above. Both neighbours of an edge get the very
// same new corner, so no crack opens.
std::array<std::vector<Corner>, 2> splitPolygon(const std::vector<Corner>& polygon,
                                                const std::function<float(const Corner&)>& side);

} // namespace engine
