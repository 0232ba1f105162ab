#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

// Values as text and back, always with "." as the decimal point.
namespace engine {

std::string toText(float value);
std::string toText(Vec2 value);
std::string toText(Vec3 value);
std::string toText(Color value);

// False unless the whole text is one finite number.
bool parseNumber(std::string_view text, float& value);
bool parseNumber(std::string_view text, int& value);

// These change ASCII letters only.
std::string toLower(std::string text);
std::string toUpper(std::string text);

bool contains(std::string_view text, std::string_view part);
std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string text, std::string_view part, std::string_view replacement);
// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace engine
