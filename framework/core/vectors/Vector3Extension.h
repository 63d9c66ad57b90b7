#pragma once

#include <limits>

#include "framework/core/vectors/VectorExtension.h"

/// Everything in `VectorExtension`, and what only a vector of three components can do.
namespace Tavrin::Vector3Extension {

using namespace VectorExtension;
using VectorExtension::ToDirIndex;
using VectorExtension::ToStringCodeRound;

inline const Engine::Vec3i Vector3IntPositiveInfinity(std::numeric_limits<int>::max());
inline const Engine::Vec3i Vector3IntNegativeInfinity(std::numeric_limits<int>::min());

inline Engine::Vec3 WithY(Engine::Vec3 v, float y = 0) {
    return {v.x, y, v.z};
}

inline Engine::Vec3 WithZ(Engine::Vec3 v, float z = 0) {
    return {v.x, v.y, z};
}

inline Engine::Vec2 XY(Engine::Vec3 v) {
    return {v.x, v.y};
}

inline Engine::Vec2 XZ(Engine::Vec3 v) {
    return {v.x, v.z};
}

inline Engine::Vec3 ToIntVector3(Engine::Vec3 v) {
    return ToRound(v);
}

inline Engine::Vec3i ToIntVector3I(Engine::Vec3 v) {
    return ToInts(v);
}

/// The side of `towards` on which `v` lies: 0 for +z, 1 for +x, 2 for -z, 3 for -x, and -1 when it is on neither axis.
inline int ToDirIndex(Engine::Vec3 v, Engine::Vec3 towards) {
    if (v.x == towards.x) return v.z > towards.z ? 0 : 2;
    if (v.z == towards.z) return v.x > towards.x ? 1 : 3;
    return -1;
}

/// The code of the rounded vector, moved by (x, y, z).
inline std::string ToStringCodeRound(Engine::Vec3 v, int x, int y, int z, std::string_view separator = ",") {
    return JoinComponents(ToInts(v) + Engine::Vec3i(x, y, z), separator);
}

/// The angles `rot`, with the yaw of the direction from `lookPos` to `pos`.
inline Engine::Vec3 LookRotationY(Engine::Vec3 pos, Engine::Vec3 rot, Engine::Vec3 lookPos) {
    return WithY(rot, Engine::ToEuler(Engine::LookRotation(pos - lookPos)).y);
}

} // namespace Tavrin::Vector3Extension
