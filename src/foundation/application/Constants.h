#pragma once

// The framework's own scenes, which only a console build has.
namespace Constants {

inline constexpr const char* blankScene = "scBlankScene";
inline constexpr const char* preMainMenuScene = "scPreMainMenu";
inline constexpr const char* mainMenuScene = "scMainMenu";

} // namespace Constants
