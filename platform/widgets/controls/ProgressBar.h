#pragma once

#include "platform/assets/ActionList.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/LayoutHandler.h"

namespace Engine {

/// Shows a value from 0 to 1 as the drawn part of its foreground widget.
class ProgressBar : public Component, public LayoutHandler {
public:
    void Describe(Fields& fields) override;
    void OnLayout() override;

    Ref<Widget> foreground, background;
    /// Rides on the end of the drawn part.
    Ref<SceneObject> thumb;
    /// A horizontal bar grows to the right and a vertical one downward, unless `inverted`.
    Direction direction = Direction::Horizontal;
    bool inverted = false;
    ActionList onChange;

    float value() const { return amount; }
    /// Clamps it.
    void SetValue(float value);

protected:
    /// Where the drawn part begins and ends, in the direction of growth.
    virtual Vec2 span() const { return {0, amount}; }
    bool growsBackward() const { return (direction == Direction::Vertical) != inverted; }

private:
    float amount = 0;
};

} // namespace Engine
