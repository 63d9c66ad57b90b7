#pragma once

namespace Tavrin {

/// The base of any record that occupies a circle.
struct ICircleData {
    float x = 0;
    float y = 0;
    float radius = 0;
};

/// A circle and nothing more.
struct CircleData : ICircleData {
    CircleData() = default;
    CircleData(float x, float y, float radius) : ICircleData{x, y, radius} {}
};

} // namespace Tavrin
