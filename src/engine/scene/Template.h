#pragma once

#include "engine/scene/Codec.h"

namespace engine {

// Something to make copies of. Content gives the name of a template ("world/crate"), an object written in place
// ({use: world/crate, scale: 2}), or the path of an object in the same file ("/spare", "./spare").
// A template is built on first use and can then be read and called like any object, though it is never active.
class Template {
public:
    Template() = default;
    Template(Ref<SceneObject> source) : live(source) {}
    static Template named(std::string_view name);

    explicit operator bool() const { return recipe || live; }
    // Throws when there is none.
    SceneObject& operator*() const;
    SceneObject* operator->() const { return &**this; }
    // The name of its object, without building it.
    std::string name() const;

    bool operator==(const Template& other) const { return recipe == other.recipe && live == other.live; }

    // Every template that content has written in place so far, for the content check.
    static std::vector<Template> writtenInPlace();
    // Frees the built templates: those that nothing refers to any more, or all.
    static void releaseUnused();
    static void releaseAll();

private:
    friend struct Codec<Template>;
    struct Recipe;

    static Template of(const Node& node, std::string_view name);

    std::shared_ptr<Recipe> recipe;
    Ref<SceneObject> live;
};

template <>
struct Codec<Template> {
    static void read(Template& value, const Node& node, Reader& reader);
    static void remap(Template& value, const Remap& remap) { remapValue(value.live, remap); }
    static std::string print(const Template& value) { return value ? value.name() : "none"; }
};

// Copies an object with everything below it and the current values of its listed fields. References inside the copy
// lead to the copy. It is named "<name>(Clone)"; if the source is switched on, its components are created and enabled
// inside this call, already in place, and their first run follows later.
SceneObject& instantiate(const SceneObject& source);
SceneObject& instantiate(const SceneObject& source, Vec3 position, Quat rotation = {});
// With the source's local pose.
SceneObject& instantiateUnder(const SceneObject& source, SceneObject& parent);

} // namespace engine
