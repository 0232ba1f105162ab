#pragma once

#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

class Batches;

// UTF-8 text in a widget.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 20;
    TextAlign align = TextAlign::center;
    bool bold = false;
    bool wrap = true;
    // Shows a to z as A to Z.
    bool capitals = false;
    // In ems.
    float letterSpacing = 0;
    float lineSpacing = 1;
    // Above 0, the font gets as much smaller as the text needs to fit, down to this size.
    float shrinkTo = 0;
    Color shadow = Color::clear;

    void setText(const std::string& value) { text = value; }

    // The byte offset at which each laid-out line starts. Always up to date, seen or not.
    std::vector<int> lineStarts() const;
    // The width it takes without wrapping, and the height it takes at its widget's width.
    Vec2 preferredSize() const;
    // What it takes when wrapped at that width, at its full font size.
    Vec2 sizeWithin(float width) const;

    void paint(Brush& brush, Rect rect, Color shown) const override;

    static void describe(Type<Text>& type);

private:
    TextStyle style(float width) const;
    const TextLayout& layoutIn(Vec2 room) const;

    // One for each question, so that they do not undo each other's work in every frame.
    mutable TextLayout unwrapped;
    mutable TextLayout wrapped;
    mutable TextLayout fitted;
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
    // In the object's units; 0 never wraps.
    float wrapWidth = 0;

    TextMesh();
    ~TextMesh() override;

    void setText(const std::string& value) { text = value; }

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<TextMesh>& type);

private:
    bool hasRestlessBounds() const override { return true; }
    const TextLayout& layout() const;

    mutable TextLayout laidOut;
    std::unique_ptr<Batches> batches;
};

} // namespace engine
