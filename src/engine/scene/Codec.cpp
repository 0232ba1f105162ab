/*
 * Finds what a reference leads to, both when content is read and when an object is cloned.
 */
#include "engine/scene/Codec.h"

#include "engine/scene/ObjectBuilder.h"

#include <fmt/core.h>

namespace engine {

Entity* Remap::operator()(Entity* original) const
{
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

Component& componentAt(const Node& path, Reader& reader, bool (*matches)(const Component&), const std::type_info& type)
{
    const SceneObject& object = reader.object(path);
    const std::string_view text = path.text();
    const TypeInfo* named = contains(text, "#") ? TypeInfo::component(text.substr(text.rfind('#') + 1)) : nullptr;
    // A class name after the last # asks for the first component of exactly that class. Otherwise
    // the number counts matches: with 2, the first match lowers remaining to 1 and the second to
    // 0, which returns it.
    int remaining = named ? 1 : Numbered::from(path).number;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (matches(component) && (!named || &component.type() == named) && --remaining == 0)
            return component;
    }
    path.fail(fmt::format("'{}' has no {}", text, className(type)));
}

} // namespace engine
