/*
 * Stores a material's shader settings as named colours and builds materials from content. Numbers
 * and pairs use the same storage, packed into the first channels of a colour, so all getters and
 * setters end in color and setColor. The table of known properties links content keys to shader
 * names and supplies the values of properties that were not set. Global shader numbers live apart
 * from any material, in one map for the whole program.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <map>

namespace engine {
namespace {

const RegisteredAsset<Material> registered;

// A property that the shaders read, with the key by which content sets it.
struct KnownProperty {
    // A number is held in the red channel, a pair in red and green; fallbacks are written the same
    // way.
    enum class Kind { color, number, pair };

    std::string_view key;
    std::string_view name;
    Kind kind;
    Color fallback;
};

using enum KnownProperty::Kind;

// A row here is enough to make a property settable from content, as fromContent takes both its
// allowed keys and its assignments from this table.
constexpr KnownProperty knownProperties[] = {
    {"color", "_Color", color, Color::white},
    {"tint", "_TintColor", color, Color::white},
    {"emission", "_Emission", color, Color::clear},
    {"glow", "_Glow", number, {0}},
    {"rimColor", "_RimColor", color, {0.4f, 0.8f, 1}},
    {"innerColor", "_InnerColor", color, {0.05f, 0.1f, 0.2f}},
    {"rimPower", "_RimPower", number, {2.5f}},
    {"dissolve", "_DissolvePower", number, {Material::undissolved}},
    {"edgeColor", "_EdgeColor", color, {0.4f, 0.95f, 1}},
    {"offset", "_MainTex", pair, {0, 0}},
    {"tiling", "_Tiling", pair, {1, 1}},
    {"sway", "_Sway", number, {1}},
    {"waveHeight", "_WaveHeight", number, {0.15f}},
    {"groundColor", "InnerColor", color, Color::white},
    {"patternColor", "OuterColor1", color, {0.8f, 0.8f, 0.8f}},
    {"patternStep", "stepRnd", number, {0.3f}},
    {"patternShape", "shapeRnd", number, {0.45f}},
};

using Globals = std::map<std::string, float, std::less<>>;

// Used both for the first fill and for every reset, so the two cannot differ.
Globals startingGlobals()
{
    return {{"_speedadj", 4.1f}, {"_distadj", 1.1f}, {"_scaleadj", 0.01f}};
}

Globals& globals()
{
    // Built on first use, so static initialisers elsewhere may already set globals.
    static Globals values = startingGlobals();
    return values;
}

void readProperty(Material& material, const KnownProperty& property, const Node& value)
{
    // `color` is the enumerator here; inside Material's own methods the same word means the member
    // function.
    if (property.kind == color)
        material.setColor(property.name, value.as<Color>());
    else if (property.kind == number)
        material.setNumber(property.name, value.as<float>());
    else
        material.setTextureOffset(property.name, value.as<Vec2>());
}

} // namespace

Material::Material(Shader kind) : shader(kind)
{
    setColor(Color::white);
    if (kind == Shader::dissolve)
        setNumber("_DissolvePower", undissolved);
}

Asset<Material> Material::fromContent(const Node& recipe)
{
    std::vector<std::string_view> keys{"shader", "texture", "blended", "twoSided", "fogged", "onTop"};
    for (const KnownProperty& property : knownProperties)
        keys.push_back(property.key);
    recipe.allowKeys(keys);

    auto material = Asset<Material>::make(recipe.get("shader", Shader::lit));
    material->texture = Asset<Texture>::from(recipe["texture"]);
    material->blended = recipe.get("blended", false);
    material->twoSided = recipe.get("twoSided", false);
    material->fogged = recipe.get("fogged", true);
    material->onTop = recipe.get("onTop", false);
    // Only keys present in the recipe are stored; the others keep what the constructor set or fall
    // back in color().
    for (const KnownProperty& property : knownProperties)
        if (const Node& value = recipe[property.key])
            readProperty(*material, property, value);
    return material;
}

const Asset<Material>& Material::plain()
{
    static const auto material = Asset<Material>::make();
    return material;
}

// Looks only at what was set on this material, so null does not mean that the property has no
// fallback.
const Material::Property* Material::find(std::string_view property) const
{
    const auto found = std::ranges::find(properties, property, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// False for a property that merely has a fallback in the table.
bool Material::has(std::string_view property) const
{
    return find(property) != nullptr;
}

Color Material::color(std::string_view property) const
{
    if (const Property* found = find(property))
        return found->value;
    // Not set here: the table answers by shader name, not content key, so an unset "_Tiling" reads
    // as (1, 1). An unknown name gives a clear colour, hence 0 as a number.
    const auto known = std::ranges::find(knownProperties, property, &KnownProperty::name);
    return known == std::end(knownProperties) ? Color::clear : known->fallback;
}

void Material::setColor(std::string_view property, Color value)
{
    const auto found = std::ranges::find(properties, property, &Property::name);
    if (found == properties.end())
        properties.push_back({std::string(property), value});
    else
        found->value = value;
}

float Material::number(std::string_view property) const
{
    return color(property).r;
}

void Material::setNumber(std::string_view property, float value)
{
    // Replaces the whole colour, so a number and a colour cannot share one name.
    setColor(property, {value});
}

Vec2 Material::textureOffset(std::string_view property) const
{
    const Color value = color(property);
    return {value.r, value.g};
}

void Material::setTextureOffset(std::string_view property, Vec2 offset)
{
    setColor(property, {offset.x, offset.y});
}

Asset<Material> Material::copy() const
{
    auto twin = Asset<Material>::make(*this);
    // The copy constructor brought this mark along, and the twin must not pass for the copy made
    // for someone else.
    twin->copiedFor = {};
    return twin;
}

bool Material::isSeeThrough() const
{
    // Additive materials count even with `blended` off, as do water materials once their main
    // colour has an alpha below 1.
    return blended || shader == Shader::additive || shader == Shader::transparent ||
           (shader == Shader::water && color().a < 1);
}

void Material::setGlobal(std::string_view property, float value)
{
    globals()[std::string(property)] = value;
}

float Material::global(std::string_view property)
{
    // The map's transparent comparison allows a lookup without building a string. Unlike
    // operator[], find adds no entry for an unknown name, which reads as 0.
    const auto found = globals().find(property);
    return found == globals().end() ? 0 : found->second;
}

void Material::resetGlobals()
{
    // Also drops every global that is not among the starting ones.
    globals() = startingGlobals();
}

} // namespace engine
