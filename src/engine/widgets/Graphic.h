#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Something drawn in a widget's rectangle.
class Graphic : public Component {
public:
    Color color = Color::white;
    // Takes the pointer, even when fully clear, and keeps it from whatever lies behind.
    bool blocksPointer = false;

    void setAlpha(float alpha) { color.a = alpha; }

    static void describe(Type<Graphic>& type);
};

// A sprite, a render texture or, with neither, a plain rectangle.
class Image : public Graphic {
public:
    enum class Fill { none, horizontal, vertical, radial };

    Asset<Texture> sprite;
    Fill fill = Fill::none;
    float fillAmount = 1;
    bool keepAspect = false;

    static void describe(Type<Image>& type);
};

} // namespace engine
