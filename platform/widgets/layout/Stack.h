#pragma once

#include "platform/widgets/Area.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

/// Lines up the active children that have an area, closing the gaps that hidden ones leave. A child anchored along
/// the line stays out of it; one anchored across it keeps that anchor. In a row of fixed width, the first label
/// whose width follows its text gives way when the row would overflow.
class Stack : public Component, public LayoutHandler {
public:
    void Describe(Fields& fields) override;
    void OnLayout() override;

    Direction direction = Direction::Vertical;
    float spacing = 24;
    /// Left, top, right and bottom.
    Vec4 padding;
    /// Where the line lies within the object's area, or around its position when it has none.
    Pivot align = Pivot::Center;
    /// Makes the object's area as long as the line.
    bool fit = false;
};

} // namespace Engine
