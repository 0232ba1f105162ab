#pragma once

#include "engine/mesh/Mesh.h"

#include <vector>

namespace engine {

class Camera;
class Material;
class Texture;

// The part of a see-through picture that can show. A large quad drawn with it fills its empty corners for nothing,
// and the rasteriser pays for every pixel that it covers, so such a quad is drawn as this polygon instead.
struct Footprint {
    // In uv, in the winding of a quad's (0,0), (0,1), (1,1), (1,0); empty where the whole square may show.
    std::vector<Vec2> corners;
    // The polygon one unit across and centred, facing -z as a sprite does.
    Mesh shape;

    // Those texels of the full-size picture that are clear for good, widened by what filtering reaches.
    static Footprint of(const Texture& texture);
    // That of the material's texture when nothing else can show, else the whole square.
    static const Footprint& of(const Material& material);

    // Whether a quad whose narrower side is `across` units seen from `distance` away is so large on the screen that
    // only the picture's full-size level is sampled, where the polygon holds all that shows.
    static bool holdsAt(const Camera& camera, const Texture& texture, float across, float distance);
};

} // namespace engine
