#pragma once

#include "engine/core/Vector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dev {

using namespace engine;

// These throw std::runtime_error for any other text.
float toNumber(std::string_view text);
int toWholeNumber(std::string_view text);
// "1,2,3", with or without brackets. Empty for any other text.
std::vector<float> toNumbers(std::string_view text);
Vec3 toPoint(std::string_view text);

struct Size {
    int width = 1280;
    int height = 720;

    // "1280x720", or one number for a square.
    static Size parse(std::string_view text);
};

// A command line. Each option is taken out as it is asked for.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool flag(std::string_view name);
    std::optional<std::string> option(std::string_view name);
    // Of an option that may be repeated.
    std::vector<std::string> options(std::string_view name);
    float number(std::string_view name, float fallback);
    int wholeNumber(std::string_view name, int fallback);
    // What is left once all options are taken. Throws if an unknown one is among it.
    std::vector<std::string> rest() const;

private:
    std::vector<std::string> words;
};

} // namespace dev
