#pragma once

#include <limits>

#include "framework/core/vectors/VectorExtension.h"

/// Everything in `VectorExtension`, and what only a vector of two components can do.
namespace Tavrin::Vector2Extension {

using namespace VectorExtension;
using VectorExtension::ToStringCodeRound;

inline const Engine::Vec2i Vector2IntPositiveInfinity(std::numeric_limits<int>::max());
inline const Engine::Vec2i Vector2IntNegativeInfinity(std::numeric_limits<int>::min());

/// Lays the vector on the ground plane: its y becomes z.
inline Engine::Vec3 WithY(Engine::Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

inline Engine::Vec3 XZ(Engine::Vec2 v, float y = 0) {
    return WithY(v, y);
}

inline Engine::Vec3 WithZ(Engine::Vec2 v, float z = 0) {
    return {v, z};
}

inline Engine::Vec3 XY(Engine::Vec2 v, float z = 0) {
    return WithZ(v, z);
}

inline Engine::Vec2 ToIntVector2(Engine::Vec2 v) {
    return ToRound(v);
}

inline Engine::Vec2i ToIntVector2I(Engine::Vec2 v) {
    return ToInts(v);
}

/// The code of the rounded vector, moved by (x, y).
inline std::string ToStringCodeRound(Engine::Vec2 v, int x, int y, std::string_view separator = ",") {
    return JoinComponents(ToInts(v) + Engine::Vec2i(x, y), separator);
}

} // namespace Tavrin::Vector2Extension
