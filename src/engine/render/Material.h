#pragma once

#include "engine/content/Asset.h"

namespace engine {

class Texture;

// How a surface is drawn. A change to a named material shows wherever it is used and outlives the scene.
//
//   _Color          every shader          multiplies the vertex colours
//   _TintColor      unlit and additive    multiplies as well
//   _Emission       lit shaders           added light
//   _RimColor       rim                   the glow along the silhouette
//   _InnerColor     rim                   the colour facing the camera
//   _DissolvePower  every shader          how much of the surface is there: all at 0.65, nothing at -0.5
//   _MainTex        unlit and additive    the texture, and its offset
//
// docs/authoring/rendering.md lists the rest.
class Material : public AssetBase {
public:
    enum class Shader { lit, unlit, additive, transparent, rim, dissolve, wind, water, ground };

    static constexpr std::string_view folder = "materials";
    static constexpr float undissolved = 0.65f;
    static constexpr float dissolved = -0.5f;

    static Asset<Material> fromContent(const Node& recipe);
    // The lit, white material of every surface that names none.
    static const Asset<Material>& plain();

    explicit Material(Shader kind = Shader::lit);

    Shader shader;
    Asset<Texture> texture;
    // Whether an unlit surface blends by its alpha.
    bool blended = false;
    bool twoSided = false;
    bool fogged = true;
    // Drawn over everything that came before.
    bool onTop = false;

    // Any name may be set; one that the shader does not read has no effect. "_Color" starts white.
    // One that was never set reads as the shaders' default for it, or else as clear or 0.
    bool has(std::string_view property) const;
    Color color(std::string_view property = "_Color") const;
    void setColor(std::string_view property, Color value);
    void setColor(Color value) { setColor("_Color", value); }
    float number(std::string_view property) const;
    void setNumber(std::string_view property, float value);
    Vec2 textureOffset(std::string_view property = "_MainTex") const;
    void setTextureOffset(std::string_view property, Vec2 offset);

    Asset<Material> copy() const;
    // Whether it is drawn after the solid surfaces, far to near, and casts no shadow.
    bool isSeeThrough() const;

    // Values that every shader sees, such as the wind's.
    static void setGlobal(std::string_view property, float value);
    static float global(std::string_view property);
    static void resetGlobals();

private:
    friend class Renderer;

    // A number or an offset uses the first channels.
    struct Property {
        std::string name;
        Color value;
    };

    const Property* find(std::string_view property) const;

    std::vector<Property> properties;
    // The renderer whose private copy this is.
    Handle copiedFor;
};

} // namespace engine
