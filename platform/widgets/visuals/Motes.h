#pragma once

#include "platform/widgets/Widget.h"

namespace Engine {

/// Specks that drift up through the rectangle and twinkle. They are a function of the clock alone, so they carry on
/// unbroken from one scene to the next.
class Motes : public Widget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// For an area the size of the least canvas.
    int count = 40;
    float largestRadius = 10;
    /// Of the largest, in units a second.
    float speed = 26;
};

} // namespace Engine
