#pragma once

#include <string>

#include "framework/core/vectors/CoordinateSystem.h"
#include "platform/base/Math.h"

/// The angle operations of `Vector3Extension`, applied to a rotation's Euler angles.
namespace Tavrin::QuaternionExtension {

/// Compares the four components; with `abs`, without their signs.
bool SafeEquals(Engine::Quat a, Engine::Quat b, float threshold = 0.001f, bool abs = true);
/// Drops the sign of each component.
Engine::Quat ToAbs(Engine::Quat r);

int ToDirIndex(Engine::Quat r);
/// Looks at the raw x and z components, not at angles.
int ToDirIndex(Engine::Quat r, Engine::Quat towards);
int To90Y(Engine::Quat r);
Engine::Quat To90(Engine::Quat r);
Engine::Quat ToRound(Engine::Quat r);
Engine::Quat ToQuaternion(Engine::Quat r, COORDINATE_SYSTEM type);

/// What `StringExtension::ToQuaternion` reads: empty for no rotation, and "1" to "3" for quarter turns of yaw.
std::string ToStringCodeCompact(Engine::Quat r);

} // namespace Tavrin::QuaternionExtension
