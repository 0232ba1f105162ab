#pragma once

#include "engine/mesh/Mesh.h"

namespace engine {

class SceneObject;

// A model ready to put on objects: what to draw and what to collide with, for the object itself and each joint.
class Model : public AssetBase {
public:
    // Any may be none.
    struct Meshes {
        Asset<Mesh> drawn;
        Asset<Mesh> solid;
        // Solid only to walkers: a child on the WalkerFill layer holds it, which rays leave out unless asked and which
        // the project lets shots pass through.
        Asset<Mesh> fill;

        // Gives the object a renderer and a collider as needed, or changes those it has.
        void attachTo(SceneObject& object) const;
    };

    struct Joint {
        std::string name;
        // An earlier joint, or -1.
        int parent = -1;
        Vec3 localPosition;
        Meshes meshes;
    };

    static constexpr std::string_view folder = "models";
    // The child that holds a fill.
    static constexpr std::string_view fillName = "walkerFill";
    static Asset<Model> fromContent(const Node& recipe);

    Meshes body;
    std::vector<Joint> joints;

    // For an object of a file that is being built.
    void attachTo(SceneObject& object) const;
};

} // namespace engine
