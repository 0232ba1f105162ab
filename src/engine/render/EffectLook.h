#pragma once

#include "engine/content/Asset.h"

namespace engine {

class Material;
class Mesh;

// The built-in appearances of particles. `shard` and `chunk` are lit solids; the others are flat pictures.
enum class EffectLook { soft, puff, hexagon, square, ring, bubble, star, shard, chunk };

// The shared material of a flat look: two-sided and unlit, it adds its light or blends by its alpha.
const Asset<Material>& materialOf(EffectLook look, bool additive);
// The shape of a solid look, one unit across; null for a flat look.
const Mesh* solidOf(EffectLook look);

} // namespace engine
