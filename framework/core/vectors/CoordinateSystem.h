#pragma once

#include "platform/base/Enum.h"

namespace Tavrin {

/// How to convert Euler angles between the engine's convention and the framework's, which has the opposite pitch and
/// faces the other way.
enum class COORDINATE_SYSTEM { normal = 1, toTavrin = 11, toNormal = 12 };
ENGINE_ENUM(COORDINATE_SYSTEM, normal, toTavrin, toNormal)

} // namespace Tavrin
