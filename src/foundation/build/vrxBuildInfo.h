#pragma once

#include <array>
#include <string_view>

// The constants of this build.
namespace vrxBuildInfo {

inline constexpr std::string_view BUNDLE_VERSION = "1.0.1";
inline constexpr std::string_view FULL_BUILD_VERSION = "1.0.1.1";
inline constexpr std::string_view BUNDLE_IDENTIFIER = "org.quellium.game";
inline constexpr std::string_view BUILD_TARGET_GROUP_STRING = "XboxOne";
inline constexpr std::string_view NETWORK_VERSION = "0.1";
inline constexpr std::string_view VERSION_CONTROL_REVISION = "4586ebc4";
inline constexpr std::string_view ANDROID_BUNDLE_VERSION_CODE = "10000011";
inline constexpr std::array<std::string_view, 1> OTHER_DEFINES{"NO_DESKTOP_STORE"};

// A scene's place here is its build index. Scenes are loaded from the engine's registry, which holds a few more.
// clang-format off
inline constexpr std::array<std::string_view, 53> SCENES_IN_BUILD{
    "loader", "menu", "starmap", "gen", "genLava", "genHill", "genQuarry",
    "planetApproach", "debugGenReload", "death", "planetLeave", "combat", "combatQuellium", "stationApproach",
    "level1", "level2", "level3", "chapter2-1", "chapter2-1a", "chapter2-2", "chapter2-3",
    "chapter3-1", "chapter3-2", "chapter3-3", "chapter4-1", "chapter4-2", "chapter5-1", "chapter5-2",
    "chapter6-1", "chapter6-2", "chapter6-3", "training", "stationVedar", "stationVedar2", "stationVedar3",
    "stationVedar4", "stationVedar5", "stationVedarAttack", "stationVedarHospital", "test-ai", "flashback1",
    "cockpitIlse", "cockpitIlse2", "cockpitIlse3", "cockpitIlseLab", "genStation", "flashback2", "flashback-lab",
    "shipEnd", "asteroidField", "asteroidFieldStory", "vedarStation", "vedarStationEnd"};
// clang-format on

} // namespace vrxBuildInfo
