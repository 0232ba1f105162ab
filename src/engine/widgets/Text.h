#pragma once

#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"

namespace engine {

enum class TextAlign { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

// UTF-8 text in a widget.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 20;
    TextAlign align = TextAlign::center;
    bool bold = false;
    bool wrap = true;

    // The byte offset at which each laid-out line starts. Always up to date, seen or not.
    std::vector<int> lineStarts() const;
    Vec2 preferredSize() const;

    static void describe(Type<Text>& type);
};

// Text in the scene, in its object's x-y plane, read along +z.
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white;
    // In the object's units.
    float lineHeight = 1;
    TextAlign align = TextAlign::center;
    bool bold = false;

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<TextMesh>& type);
};

} // namespace engine
