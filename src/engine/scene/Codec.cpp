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
    int remaining = Numbered::from(path).number;
    for (int i = 0; i < object.componentCount(); ++i)
        if (matches(object.component(i)) && --remaining == 0)
            return object.component(i);
    path.fail(fmt::format("'{}' has no {}", path.text(), className(type)));
}

} // namespace engine
