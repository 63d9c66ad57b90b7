#pragma once

#include "platform/base/Math.h"

/// The edges of a box, named for a y axis that grows downward: `Top` is the smaller y.
namespace Tavrin::BoundsExtension {

inline float Top(const Engine::Bounds& bounds) {
    return bounds.min().y;
}

inline float Bottom(const Engine::Bounds& bounds) {
    return bounds.max().y;
}

inline float Left(const Engine::Bounds& bounds) {
    return bounds.min().x;
}

inline float Right(const Engine::Bounds& bounds) {
    return bounds.max().x;
}

} // namespace Tavrin::BoundsExtension
