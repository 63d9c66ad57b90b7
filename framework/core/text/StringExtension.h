#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/collections/LRUCache.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

/// Cuts texts by whole characters, and reads compact data texts such as "1.5,0,2". Their numbers are in the invariant
/// culture, and one that is no number throws `Engine::FormatError`. The readers cache, so use them on the main thread.
namespace Tavrin::StringExtension {

std::string Reverse(std::string_view str);
/// The first, and the last, `length` characters; the sign of `length` does not matter.
std::string Left(std::string_view str, int length);
std::string Right(std::string_view str, int length);
/// Drops one leading `start`.
std::string EnsureNotStartWith(std::string_view str, std::string_view start);

/// An empty part is 0, and too few parts throw `std::out_of_range`. The empty text and "0" to "3" stand for that many
/// quarter turns about y: "2" is (0, 180, 0).
Engine::Vec3 ToVector3(std::string_view str);
Engine::Vec2 ToVector2(std::string_view str);
/// From Euler angles, written as for `ToVector3`.
Engine::Quat ToQuaternion(std::string_view str);

/// Empty and missing parts come from `defaultValue`. There are no shorthands.
Engine::Vec3 ToVector3(std::string_view str, Engine::Vec3 defaultValue);
Engine::Vec2 ToVector2(std::string_view str, Engine::Vec2 defaultValue);

/// From "#RRGGBB" or "#RRGGBBAA"; transparent black for any other text.
Engine::Color ToColor(std::string_view str);

/// What a data text says, part by part. A missing or empty part says nothing, so that a caller's default stands in
/// for it without being kept.
template <size_t count>
using Components = std::array<std::optional<float>, count>;

/// The readers' caches, each keyed by the exact text and holding the last 100 texts read. Made on first use, and
/// never emptied.
LRUCache<std::string, Components<3>>& vector3Lookup();
LRUCache<std::string, Components<2>>& vector2Lookup();
LRUCache<std::string, Engine::Quat>& quaternionLookup();
LRUCache<std::string, Engine::Color>& colorLookup();

std::vector<float> ToFloatArray(std::string_view str);
/// Without a comma, every digit is a number of its own.
std::vector<int> ToIntArray(std::string_view str);

} // namespace Tavrin::StringExtension
