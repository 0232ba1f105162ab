/*
 * Translates between the layer names of the project file and the numbers and bit masks used in
 * code. All lookups go through one table, which is filled again when the project's layers node is
 * a different one. Unknown names in content fail at the place where they are written.
 */
#include "engine/scene/Layer.h"

#include "engine/content/Content.h"
#include "engine/scene/Codec.h"

namespace engine {
namespace {

const std::vector<std::string>& layerNames()
{
    static std::vector<std::string> names(Layer::count);
    static Node source;
    const Node layers = Content::optionalFile("project")["layers"];
    if (layers.identity() != source.identity()) {
        std::ranges::fill(names, "");
        for (const auto& [number, name] : layers.entries()) {
            if (number.as<int>() < 0 || number.as<int>() >= Layer::count)
                number.fail("layers are numbered 0 to 31");
            names[static_cast<std::size_t>(number.as<int>())] = name.text();
        }
        // Set only after the whole table is filled, so a read that fails is tried again at the
        // next call.
        source = layers;
    }
    return names;
}

int requireLayer(std::string_view name, const Node& place)
{
    const int layer = Layer::named(name);
    if (layer < 0)
        place.fail(unknownName("layer", name, layerNames()));
    return layer;
}

} // namespace

int Layer::named(std::string_view name)
{
    const auto& names = layerNames();
    const auto found = std::ranges::find(names, name);
    // An empty name would match the first unnamed layer, so it is refused.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layer::nameOf(int layer)
{
    return layer >= 0 && layer < count ? layerNames()[static_cast<std::size_t>(layer)] : "";
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // An unknown name gives -1, which adds no bit and raises no error.
    for (const std::string_view name : names)
        mask = mask | only(Layer::named(name));
    return mask;
}

int readLayer(const Node& name)
{
    return requireLayer(name.text(), name);
}

void Codec<LayerMask>::read(LayerMask& mask, const Node& node, Reader&)
{
    mask = {};
    // Items apply in order, so a layer is only taken out of what stands before it. With Water on
    // layer 4, all and then -Water gives 0xFFFFFFEF; the other way round Water stays in.
    for (const Node& item : node.items()) {
        const std::string_view name = item.text();
        if (name == "all" || name == "rays")
            mask = mask | (name == "all" ? LayerMask::all : LayerMask::rays);
        else if (name.starts_with('-'))
            mask = mask & ~LayerMask::only(requireLayer(name.substr(1), item));
        else
            mask = mask | LayerMask::only(requireLayer(name, item));
    }
}

std::string Codec<LayerMask>::print(LayerMask mask)
{
    std::vector<std::string> names;
    // Unnamed layers are not shown, even when their bits are set.
    for (int layer = 0; layer < Layer::count; ++layer)
        if (mask.contains(layer) && !Layer::nameOf(layer).empty())
            names.push_back(Layer::nameOf(layer));
    return printValue(names);
}

} // namespace engine
