#pragma once

#include <string_view>

// The names by which the authored weapon list chooses each weapon's behaviour.
namespace weaponNames {

inline constexpr std::string_view laser = "Laser";
inline constexpr std::string_view scanner = "Scanner";
inline constexpr std::string_view bomb = "Bomb";
inline constexpr std::string_view missile = "Missile";
inline constexpr std::string_view beacon = "Beacon";
inline constexpr std::string_view chargeBeam = "Charge Beam";
inline constexpr std::string_view grapplingHook = "Grappling Hook";
inline constexpr std::string_view autoRifle = "Auto Rifle";
inline constexpr std::string_view platformGun = "Platform Gun";

} // namespace weaponNames
