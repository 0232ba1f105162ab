#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/ObjectKey.h"

#include <unordered_set>

namespace engine {

// A name with an optional ordinal, "AudioSource#2".
struct Numbered {
    std::string_view name;
    int number = 1;

    static Numbered from(const Node& text);
};

// Builds a dormant object from its description in content (see docs/authoring.md). First the whole tree of objects
// and components is made, layer upon layer of `use:`; only then are fields read, so that they can refer to anything.
class ObjectBuilder final : public Reader {
public:
    static std::unique_ptr<SceneObject> build(const Node& description, std::string name);
    // What an object that uses this template is called unless it is given a name.
    static std::string defaultName(std::string_view templateName);

    SceneObject& object(const Node& path) override;

private:
    // What "/" and "." stand for.
    struct Scope {
        Ref<SceneObject> top;
        Ref<SceneObject> self;
    };

    struct Values {
        Node node;
        Scope scope;
    };

    struct PendingFields {
        Ref<Component> component;
        std::vector<Values> layers;
    };

    struct PendingKey {
        const ObjectKey* key;
        Values value;
    };

    ObjectBuilder();
    ~ObjectBuilder() = default;

    void apply(SceneObject& target, const Node& description, SceneObject& top);
    void applyTemplates(SceneObject& target, const Node& description, SceneObject& top);
    void applyProperties(SceneObject& target, const Node& description);
    void applyComponents(SceneObject& target, const Node& components, SceneObject& top);
    void applyOverrides(SceneObject& target, const Node& overrides, SceneObject& top);
    void addChildren(SceneObject& parent, const Node& children, SceneObject& top);
    void inheritLayers(SceneObject& parent);
    void readFields(const PendingFields& pending);

    std::vector<std::string_view> objectKeys;
    std::vector<std::string> templatesInUse;
    std::unordered_map<int, Scope> argumentScopes;
    std::vector<PendingFields> pendingFields;
    std::unordered_map<const Component*, std::size_t> pendingIndex;
    std::vector<PendingKey> pendingKeys;
    std::unordered_set<const SceneObject*> withOwnLayer;
    Scope reading;
};

} // namespace engine
