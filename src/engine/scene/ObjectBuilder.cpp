/*
 * Turns a content description into a dormant tree of objects. apply() lays one description over an
 * object: its templates first, by way of apply() again, then its own properties, registered keys,
 * components, children and overrides, so that later layers win. Field values and late keys are
 * merely queued on the way; build() settles the layers, reads the fields and runs those keys once
 * the tree stands. `reading` tells object() where a path starts, so it must be set before fields
 * are read or a key is applied.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/content/Content.h"
#include "engine/scene/Lifecycle.h"

#include <fmt/core.h>

namespace engine {
namespace {

// Never reused: a template written in place may be built long after the builder that read its arguments.
int lastScope = 0;

// A circle of templates that passes through an argument shows only as endless nesting.
void requireShallow(const SceneObject& parent, const Node& child)
{
    // Counts the objects above the parent: 100 pass, 101 fail. `templatesInUse` cannot catch such
    // a circle, since addChildren() empties it for an argument.
    constexpr int deepest = 100;
    int depth = 0;
    for (Ref<SceneObject> above = parent.parent(); above; above = above->parent())
        if (++depth > deepest)
            child.fail("this object contains itself");
}

bool saysRemove(const Node& value)
{
    return value.isScalar() && value.text() == "remove";
}

[[noreturn]] void failMissingObject(const Node& path, const SceneObject& parent, std::string_view name)
{
    std::vector<std::string> known;
    for (const Ref<SceneObject>& child : parent.children())
        known.push_back(child->name());
    path.fail(fmt::format("in '{}': {}", path.text(), unknownName("object", name, known)));
}

SceneObject& follow(const Node& path, std::string_view steps, SceneObject& start)
{
    SceneObject* object = &start;
    for (const std::string_view step : split(steps, '/')) {
        if (step.empty() || step == ".")
            continue;
        const Ref<SceneObject> next = step == ".." ? object->parent() : object->find(step);
        if (!next)
            failMissingObject(path, *object, step);
        object = next.get();
    }
    return *object;
}

std::string readTag(const Node& tag)
{
    const Node project = Content::optionalFile("project");
    std::vector<std::string> known;
    for (const Node& name : project["tags"].items())
        known.push_back(name.text());
    if (std::ranges::count(known, tag.text()) == 0)
        tag.fail(unknownName("tag", tag.text(), known));
    return tag.text();
}

const TypeInfo& componentType(const Node& key)
{
    const std::string_view name = Numbered::from(key).name;
    const TypeInfo* type = TypeInfo::component(name);
    if (type && type->create)
        return *type;
    std::vector<std::string> known;
    for (const TypeInfo* candidate : TypeInfo::components())
        known.push_back(candidate->create ? candidate->name : "");
    key.fail(unknownName("component", name, known));
}

Component* existingComponent(const SceneObject& object, const TypeInfo& type, int number)
{
    // The number goes down at a component of exactly this type and at no other. Asked for number 2
    // among A, B, A, it drops to 1 at the first A, passes over B and returns the second A.
    for (int i = 0; i < object.componentCount(); ++i)
        if (&object.component(i).type() == &type && --number == 0)
            return &object.component(i);
    return nullptr;
}

// An entry of `each` laid over the keys that all entries share.
Node variantOf(const Node& shared, const Node& entry)
{
    if (!entry.isMap())
        return shared.with("at", entry);
    const Node variant = shared.merged(entry);
    return entry["with"] ? variant.with("with", shared["with"].merged(entry["with"])) : variant;
}

} // namespace

ObjectKey::ObjectKey(std::string_view keyName, When moment, Apply function)
    : name(keyName), when(moment), apply(function)
{
    // By name, so that the order does not depend on the linker.
    all().insert(std::ranges::upper_bound(all(), name, {}, &ObjectKey::name), this);
}

std::vector<const ObjectKey*>& ObjectKey::all()
{
    // Made on first use, because keys in other source files may register before this file's
    // globals are set up.
    static std::vector<const ObjectKey*> keys;
    return keys;
}

Numbered Numbered::from(const Node& text)
{
    // Without a mark the whole text is the name and the number stays 1; "AudioSource#0" fails. The
    // name is a view into the node's text and must not outlive it.
    const std::string_view whole = text.text();
    const std::size_t mark = whole.rfind('#');
    Numbered result{whole.substr(0, mark)};
    if (mark != whole.npos && (!parseNumber(whole.substr(mark + 1), result.number) || result.number < 1))
        text.fail("expected a number from 1 after '#'");
    return result;
}

ObjectBuilder::ObjectBuilder()
    // `development` marks a template for making content or finding faults. It changes nothing in the object.
    : objectKeys{"name", "use",   "with",       "at",       "turn",    "scale",    "active",
                 "tag",  "layer", "components", "children", "objects", "override", "development"}
{
    for (const ObjectKey* key : ObjectKey::all())
        objectKeys.push_back(key->name);
}

std::unique_ptr<SceneObject> ObjectBuilder::build(const Node& description, std::string name)
{
    ObjectBuilder builder;
    auto root = Lifecycle::makeDormant(std::move(name));
    builder.apply(*root, description, *root);
    builder.inheritLayers(*root);
    for (const PendingFields& pending : builder.pendingFields)
        builder.readFields(pending);
    for (const auto& [key, value] : builder.pendingKeys) {
        builder.reading = value.scope;
        // The reference is empty if an override removed the object after the key was queued.
        if (value.scope.self)
            key->apply(*value.scope.self, value.node, builder);
    }
    return root;
}

std::string ObjectBuilder::defaultName(std::string_view templateName)
{
    // A name with `$` in it is passed over for the last step of the template's path: "props/crate"
    // gives "crate".
    const Node name = Content::item("templates", templateName)["name"];
    return std::string(name && !contains(name.text(), "$") ? name.text() : split(templateName, '/').back());
}

SceneObject& ObjectBuilder::object(const Node& path)
{
    // A path passed in `with` belongs to the description that wrote it, even when a component
    // inside the template reads it.
    const auto written = argumentScopes.find(path.scope());
    const Scope& scope = written == argumentScopes.end() ? reading : written->second;
    const std::string_view steps = std::string_view(path.text()).substr(0, path.text().rfind('#'));
    return follow(path, steps, steps.starts_with('/') ? *scope.top : *scope.self);
}

void ObjectBuilder::apply(SceneObject& target, const Node& description, SceneObject& top)
{
    description.allowKeys(objectKeys);
    applyTemplates(target, description, top);
    applyProperties(target, description);
    for (const ObjectKey* key : ObjectKey::all()) {
        const Node& value = description[key->name];
        reading = {top, target};
        if (value && key->when == ObjectKey::When::beforeChildren)
            key->apply(target, value, *this);
        else if (value)
            pendingKeys.push_back({key, {value, reading}});
    }
    applyComponents(target, description["components"], top);
    addChildren(target, description["children"], top);
    addChildren(target, description["objects"], top);
    applyOverrides(target, description["override"], top);
}

void ObjectBuilder::applyTemplates(SceneObject& target, const Node& description, SceneObject& top)
{
    Node arguments = description["with"];
    if (arguments) {
        argumentScopes[++lastScope] = {top, target};
        arguments = arguments.inScope(lastScope);
    }

    std::vector<std::string_view> parameters;
    for (const Node& use : description["use"].items()) {
        const Node item = Content::item("templates", use.text(), use);
        // The list holds the templates being applied at this moment, so one may be used twice side
        // by side, but not inside itself.
        if (std::ranges::count(templatesInUse, use.text()) > 0)
            use.fail(fmt::format("'{}' uses itself", use.text()));

        Node own;
        // Picks the arguments this template declares. The rest may be for another template in
        // `use`; one that no template declares fails at the end.
        for (const auto& [name, fallback] : item["params"].entries()) {
            parameters.push_back(name.text());
            if (arguments.has(name.text()))
                own = own.with(name.text(), arguments[name.text()]);
        }
        if (target.name().empty())
            target.setName(defaultName(use.text()));

        // Only the outermost template gives the name.
        const std::string name = target.name();
        // An object already called "Door" that uses a template named "Crate" becomes "Crate"
        // inside apply() and gets "Door" back below. An unnamed one was just given the default
        // name, so the name from its first template stays.
        const bool givesName =
            &use == description["use"].items().data() && item["name"] && name == defaultName(use.text());
        templatesInUse.push_back(use.text());
        apply(target, bindParameters(item, own), target);
        templatesInUse.pop_back();
        if (!givesName)
            target.setName(name);
    }
    arguments.allowKeys(parameters);
}

void ObjectBuilder::applyProperties(SceneObject& target, const Node& description)
{
    // The current value is the fallback, so a key left out keeps what an earlier layer set.
    target.setName(description.get("name", target.name()));
    target.setLocalPosition(description.get("at", target.localPosition()));
    target.setLocalRotation(description.get("turn", target.localRotation()));
    target.setLocalScale(description.get("scale", target.localScale()));
    target.setActive(description.get("active", target.isActiveSelf()));
    if (description["tag"])
        target.setTag(readTag(description["tag"]));
    if (description["layer"]) {
        target.setLayer(readLayer(description["layer"]));
        // Remembered even for the standard layer, which inheritLayers() could not tell from one
        // never set.
        withOwnLayer.insert(&target);
    }
}

void ObjectBuilder::applyComponents(SceneObject& target, const Node& components, SceneObject& top)
{
    for (const auto& [key, values] : components.entries()) {
        const TypeInfo& type = componentType(key);
        // With one AudioSource present, "AudioSource" changes it and "AudioSource#2" adds another.
        Component* component = existingComponent(target, type, Numbered::from(key).number);
        if (saysRemove(values)) {
            if (!component)
                key.fail(fmt::format("there is no {} to remove", key.text()));
            // The queued fields stay behind, and readFields() skips them once the component is
            // gone.
            pendingIndex.erase(component);
            Lifecycle::erase(*component);
            continue;
        }
        if (!component)
            component = &target.add(type);
        Content::mentionComponent(type.name);
        component->setEnabled(values.get("enabled", component->isEnabled()));

        const auto [entry, isNew] = pendingIndex.emplace(component, pendingFields.size());
        // A component removed along with its object leaves its index entry, and a new one may get
        // the same address. The reference shows that the entry is stale.
        if (isNew || pendingFields[entry->second].component.get() != component) {
            entry->second = pendingFields.size();
            pendingFields.push_back({component, {}});
        }
        pendingFields[entry->second].layers.push_back({values.without("enabled"), {top, target}});
    }
}

void ObjectBuilder::addChildren(SceneObject& parent, const Node& children, SceneObject& top)
{
    for (const Node& child : children.items()) {
        // A parameter may stand for no child, or for several.
        if (!child || child.isList()) {
            addChildren(parent, child, top);
        } else if (child.has("each")) {
            for (const Node& entry : child["each"].items())
                addChildren(parent, variantOf(child.without("each"), entry), top);
        } else {
            // Children passed as an argument belong to the file they were written in, and may use this template again.
            const auto written = argumentScopes.find(child.scope());
            const bool isArgument = written != argumentScopes.end();
            const auto outerTemplates = isArgument ? std::exchange(templatesInUse, {}) : std::vector<std::string>{};
            requireShallow(parent, child);
            SceneObject& object = Lifecycle::addChild(parent, "");
            // Scope 0 is never handed out, so the argument now counts as an ordinary child: "."
            // means the new object, and "/" the top of the description that passed it in.
            apply(object, isArgument ? child.inScope(0) : child, isArgument ? *written->second.top : top);
            if (isArgument)
                templatesInUse = outerTemplates;
            if (object.name().empty())
                object.setName(child["model"].isScalar() ? std::string(split(child["model"].text(), '/').back())
                                                         : "object");
        }
    }
}

void ObjectBuilder::applyOverrides(SceneObject& target, const Node& overrides, SceneObject& top)
{
    for (const auto& [path, changes] : overrides.entries()) {
        SceneObject& object = follow(path, path.text(), target);
        // "." leads back to the target itself, and ".." may lead out of it.
        if (&object == &target || !object.isWithin(target))
            path.fail("an override names an object below this one");
        if (saysRemove(changes)) {
            // A later object may be given the same address.
            std::erase_if(withOwnLayer, [&object](const SceneObject* each) { return each->isWithin(object); });
            Lifecycle::erase(object);
        } else {
            // Queued after the fields the object already has, so the values given here win in
            // readFields().
            apply(object, changes, top);
        }
    }
}

void ObjectBuilder::inheritLayers(SceneObject& parent)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.child(i);
        if (child.layer() == Layer::standard && !withOwnLayer.contains(&child))
            child.setLayer(parent.layer());
        // Goes down after the child is settled, so a layer set at the root reaches a grandchild
        // through a child that has none.
        inheritLayers(child);
    }
}

void ObjectBuilder::readFields(const PendingFields& pending)
{
    if (!pending.component)
        return;
    for (auto layer = pending.layers.begin(); layer != pending.layers.end(); ++layer) {
        // A value that is replaced is never read: what it refers to may have been removed. Records add up.
        Node values = layer->node;
        // If a template gives {volume: 1, clip: a} and the object {volume: 0.5}, the first pass
        // reads just the clip and the second the volume. A later map leaves the earlier one in
        // place, and both are read in order.
        for (auto later = layer + 1; later != pending.layers.end(); ++later)
            for (const auto& [key, value] : later->node.entries())
                if (!value.isMap())
                    values = values.without(key.text());
        // Layers differ in scope: "/" in a template's values means the object that uses the
        // template, not the top of the file around it.
        reading = layer->scope;
        pending.component->type().read(pending.component.get(), values, *this);
    }
}

} // namespace engine
