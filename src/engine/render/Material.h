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
//   _DissolvePower  dissolve              how much of the surface is there
//   _MainTex        unlit and additive    the texture, and its offset
class Material : public AssetBase {
public:
    enum class Shader { lit, unlit, additive, transparent, rim, dissolve, wind, water, ground };

    static constexpr std::string_view folder = "materials";
    static Asset<Material> fromContent(const Node& recipe);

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
    bool has(std::string_view property) const;
    Color color(std::string_view property = "_Color") const;
    void setColor(std::string_view property, Color value);
    void setColor(Color value) { setColor("_Color", value); }
    float number(std::string_view property) const;
    void setNumber(std::string_view property, float value);
    Vec2 textureOffset(std::string_view property = "_MainTex") const;
    void setTextureOffset(std::string_view property, Vec2 offset);

    Asset<Material> copy() const;

    // Values that every shader sees, such as the wind's.
    static void setGlobal(std::string_view property, float value);
    static float global(std::string_view property);
};

} // namespace engine
