#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Brush;

enum class TextAlign { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

struct TextStyle {
    // Of an em.
    static constexpr float lineHeight = 1.2f;

    float fontSize = 0;
    bool bold = false;
    float wrapWidth = infinity;
    bool capitals = false;
    float letterSpacing = 0;
    float lineSpacing = 1;
    // The font shrinks, but not below `smallestSize`, until the text fits this room.
    Vec2 room{infinity, infinity};
    float smallestSize = 0;

    bool operator==(const TextStyle&) const = default;
};

// Text broken into lines of placed letters. The result is the same at every screen size.
class TextLayout {
public:
    // Does nothing when neither has changed.
    const TextLayout& update(const std::string& newText, const TextStyle& newStyle);

    Vec2 size() const;
    std::vector<int> lineStarts() const;
    // Where the whole stands when it is aligned in that rectangle.
    Rect boundsIn(Rect rect, TextAlign align) const;
    void paint(Brush& brush, Rect rect, TextAlign align, Color color) const;

private:
    struct Letter {
        char32_t character;
        // In ems from the start of its line.
        float x;
    };

    struct Line {
        int start = 0;
        // In ems, without spaces at the end.
        float width = 0;
        std::vector<Letter> letters;
    };

    void breakLines();
    // Fills in the line from its start, and gives the start of the next, or -1 after the last.
    int fillLine(Line& line) const;

    std::string text;
    TextStyle style;
    float fontSize = 0;
    std::vector<Line> lines{1};
};

} // namespace engine
