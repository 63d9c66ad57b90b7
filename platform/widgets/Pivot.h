#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace Engine {

/// One of the nine points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Where the point lies, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotOffset(Pivot pivot) {
    return {float(int(pivot) % 3) / 2, 1 - float(int(pivot) / 3) / 2};
}

enum class Direction { Horizontal, Vertical };
ENGINE_ENUM(Direction, Horizontal, Vertical)

/// The index of that direction in a vector.
inline int AxisOf(Direction direction) {
    return int(direction);
}

} // namespace Engine
