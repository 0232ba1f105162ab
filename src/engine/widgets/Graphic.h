#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Brush;

// Something drawn in a widget's rectangle.
class Graphic : public Component {
public:
    Color color = Color::white;
    // Takes the pointer, even when fully clear, and keeps it from whatever lies behind.
    bool blocksPointer = false;
    // Multiplies `color`. A ButtonLook on the object owns it.
    Color tint = Color::white;

    void setAlpha(float alpha) { color.a = alpha; }
    void setColor(Color value) { color = value; }

    virtual void paint(Brush& brush, Rect rect, Color shown) const = 0;

    static void describe(Type<Graphic>& type);

private:
    void onCreate() override;
};

// A sprite, a render texture or, with neither, a plain rectangle.
class Image : public Graphic {
public:
    // From the left, from the bottom, or clockwise from the top.
    enum class Fill { none, horizontal, vertical, radial };

    Asset<Texture> sprite;
    Fill fill = Fill::none;
    float fillAmount = 1;
    bool keepAspect = false;

    void paint(Brush& brush, Rect rect, Color shown) const override;

    static void describe(Type<Image>& type);

private:
    void paintWhole(Brush& brush, Rect rect, Color shown) const;
};

} // namespace engine
