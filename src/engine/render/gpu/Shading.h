#pragma once

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Lamps.h"

#include <functional>

namespace engine {

class Material;
class Mesh;
class Occlusion;

// What a run of items is drawn for.
struct Pass {
    enum class Purpose { screen, texture, overlay, shadow };

    const View& view;
    // For the screen, the picture's alpha notes what glows; elsewhere it is coverage.
    Purpose purpose;
    bool fogged = false;
    // Where shadows fall, if anywhere.
    const View* shadowed = nullptr;
    Lamps lamps;
    // What walls hide from the eye, if anything.
    const Occlusion* occlusion = nullptr;
    // How far along the view the fog begins, when `fogged`: a draw that lies wholly nearer is drawn without it.
    float fogStart = 0;
    // How far the wind may move a vertex whose sway is 1.
    float windReach = 0;
};

// Turns a material into a shader, its uniforms, its texture and its blending.
class Shading {
public:
    explicit Shading(Device& shared);

    // For surfaces inside `bounds`, lit by the lamps of the pass that `lamps` picks, and fogged unless `fogReaches`
    // said that the fog reaches none of them.
    void apply(const Material& material, const Pass& pass, const Bounds& bounds, unsigned lamps, bool fogged = true);
    // Builds every program that `apply` may want for it in passes like this one, from wherever they are seen, and in
    // shadow and out of it when the pass has any. With each of them `trial` is called, once it is in use with the
    // material's uniforms, blending and picture, and given the program's switches; it is left out for a picture that
    // has not been painted yet.
    void prepare(const Material& material, const Pass& pass, const Bounds& bounds,
                 const std::function<void(const std::string& switches)>& trial = {});

    // What the vertex colours are multiplied by.
    static Color colorOf(const Material& material);
    // 0 when it has dissolved, 1 when it is whole.
    static float wholeness(const Material& material);
    static bool takesLamps(const Material& material);
    // Whether the pass's fog may show on any of the mesh's vertices inside `box`, which the vertex shader may then
    // move by wind or waves.
    static bool fogReaches(const Material& material, const Mesh& mesh, const Bounds& box, const Pass& pass);
    // The picture that the material is drawn with, if any.
    static const Texture* pictureOf(const Material& material);
    // Sends the card the picture that the material is drawn with, if it has one and it is not there yet.
    void sendPicture(const Material& material);

private:
    void bindPicture(const Material& material);

    Device& device;
    GlSampler clamped;
    GlSampler repeated;
};

} // namespace engine
