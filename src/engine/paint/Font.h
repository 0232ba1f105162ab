#pragma once

#include "engine/paint/Outline.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// One weight of the typeface. Measures are in ems and do not depend on the size it is drawn at.
class Font {
public:
    // Coverage row by row from the top; `left` and `top` lead from the pen to its corner, y up.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Throws when the typeface is not installed.
    static Font& get(bool bold);
    ~Font();

    float capHeight() const;
    float advance(char32_t character);
    float kerning(char32_t before, char32_t after) const;

    // From the pen, y down.
    Outline outline(char32_t character);
    // `shift` moves it right by a part of a pixel.
    Bitmap render(char32_t character, float pixelsPerEm, float shift);

private:
    struct Face;

    explicit Font(std::string_view fileName);

    std::unique_ptr<Face> face;
};

// Takes the first character off UTF-8 text that is not empty. A broken sequence gives '?'.
char32_t takeCharacter(std::string_view& text);

} // namespace engine
