#pragma once

#include <string>
#include <string_view>

// Only ASCII letters have a case here.
namespace StringExtensions {

// "the CAT's hat" becomes "The Cat's Hat".
std::string ToTitleCase(std::string text);
// Splits joined words: "camelCase" becomes "camel Case", and "ABCWord" "ABC Word".
std::string ToCamelCase(std::string text);
// Occurrences that do not overlap; 0 for an empty part.
int CountString(std::string_view text, std::string_view part);
// The same on every machine and in every run.
int GetStableHashCode(std::string_view text);

} // namespace StringExtensions
