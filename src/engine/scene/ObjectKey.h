#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Node;

// Lets another part of the engine add a key to objects in content, such as `model:`:
//     const ObjectKey modelKey("model", ObjectKey::When::beforeChildren, attachModel);
// The object is dormant. Whatever `apply` adds must be in listed fields or states, or clones will lack it.
struct ObjectKey {
    enum class When {
        // So that `components:`, `override:` and references can reach what it adds. If several layers of `use:`
        // give the key, each is applied in turn.
        beforeChildren,
        // Once the whole file is built and every field is read.
        afterFields
    };

    using Apply = void (*)(SceneObject& object, const Node& value, Reader& reader);

    ObjectKey(std::string_view keyName, When moment, Apply function);

    static std::vector<const ObjectKey*>& all();

    std::string_view name;
    When when;
    Apply apply;
};

// A new, empty child, for use while a file is being built.
SceneObject& addChild(SceneObject& parent, std::string name);

} // namespace engine
