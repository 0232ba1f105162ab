#pragma once

#include "engine/scene/Type.h"

// Each works on the picture of the camera on its object, while it is enabled.
namespace engine {

class Bloom : public Component {
public:
    float intensity = 0.6f;

    static void describe(Type<Bloom>& type);
};

class Vignette : public Component {
public:
    float intensity = 0.3f;

    static void describe(Type<Vignette>& type);
};

// Faded, warm colours.
class Vintage : public Component {
public:
    float amount = 0.3f;

    static void describe(Type<Vintage>& type);
};

} // namespace engine
