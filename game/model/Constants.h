#pragma once

#include <map>
#include <string>

#include "platform/base/Math.h"

namespace Constants {

/// Gameplay pixels to a world unit, and the reverse.
inline constexpr float PPU = 100;
inline constexpr float UPP = 0.01f;
/// The side of the square play view, in gameplay pixels.
inline constexpr int VIEW_SIZE = 900;

inline constexpr const char* TAG_TRIGGER = "trigger";
inline constexpr const char* TAG_OBSTACLE = "obstacle";
inline constexpr const char* TAG_FOOD = "food";
inline constexpr const char* TAG_SHIELD = "shield";

/// What the analytics and ad services are started with. The values come from the configuration.
std::map<std::string, std::string> ANALYTIC_OPTIONS();
std::map<std::string, std::string> AD_OPTIONS();

} // namespace Constants

/// Between gameplay pixels and world units. Both drop z.
namespace Vector3Extension {

inline Engine::Vec3 ToUnitPosition(Engine::Vec3 pixels) {
    return {pixels.x * Constants::UPP, pixels.y * Constants::UPP, 0};
}

inline Engine::Vec3 ToPixelPosition(Engine::Vec3 units) {
    return {units.x * Constants::PPU, units.y * Constants::PPU, 0};
}

} // namespace Vector3Extension
