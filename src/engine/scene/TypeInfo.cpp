/*
 * Builds the table of one class by running its describe function, then answers look-ups by name
 * and walks the fields to load, remap and print them. A value is reached only through its field's
 * locate function and ValueOps, so the code here never needs its C++ type.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/content/Content.h"
#include "engine/scene/Codec.h"

namespace engine {

// The prefix is the mangled form of a name nested in namespace engine: engine::Foo is
// "N6engine3FooE".
TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&))
    : name(className(type)), builtIn(std::string_view(type.name()).starts_with("N6engine"))
{
    describe(*this);
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MessageInfo* TypeInfo::message(std::string_view messageName, const Argument& argument) const
{
    // The first method that suits is kept until one with exactly the argument's kind replaces it;
    // a later inexact one cannot displace that.
    const MessageInfo* best = nullptr;
    for (const MessageInfo& candidate : messages)
        if (candidate.name == messageName && argument.suits(candidate.parameter))
            if (!best || candidate.parameter == argument.kind())
                best = &candidate;
    return best;
}

void TypeInfo::read(void* owner, const Node& values, Reader& reader) const
{
    for (const auto& [key, value] : values.entries()) {
        const FieldInfo* target = field(key.text());
        if (!target) {
            // Run-time state goes in as an empty string, which keeps its name out of the list. The
            // call to fail must not return, as target is dereferenced below.
            std::vector<std::string> known;
            for (const FieldInfo& candidate : fields)
                known.emplace_back(candidate.ops->read ? candidate.name : "");
            key.fail(unknownName("field of " + name, key.text(), known));
        }
        if (!target->ops->read)
            key.fail("'" + key.text() + "' is run-time state, which content cannot set");
        target->ops->read(target->in(owner), value, reader);
        if (target->namesScene)
            for (const Node& scene : value.items())
                Content::mentionScene(scene);
    }
}

void TypeInfo::remap(void* owner, const Remap& copies) const
{
    for (const FieldInfo& each : fields)
        each.ops->remap(each.in(owner), copies);
}

std::string TypeInfo::print(const void* owner) const
{
    std::string text;
    for (const FieldInfo& each : fields)
        text.append(text.empty() ? "" : ", ").append(each.name).append(": ").append(each.ops->print(each.in(owner)));
    return "{" + text + "}";
}

std::vector<const TypeInfo*>& TypeInfo::components()
{
    // A local static exists from the first call on, so Registered objects can add to it during
    // static initialization in whatever order they run.
    static std::vector<const TypeInfo*> registered;
    return registered;
}

const TypeInfo* TypeInfo::component(std::string_view name)
{
    // Registration is over before the first look-up.
    static const auto byName = [] {
        // The keys are views into the names of tables that typeOf keeps as statics. Of two classes
        // with the same name, emplace keeps the one registered first.
        std::unordered_map<std::string_view, const TypeInfo*> table;
        for (const TypeInfo* type : components())
            table.emplace(type->name, type);
        return table;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace engine
