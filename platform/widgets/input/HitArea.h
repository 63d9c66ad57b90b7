#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Makes its object take touches while enabled, and so shields what lies behind it. Controls add one by themselves.
class HitArea : public Component {
public:
    /// The least side of a control's area, however small it is drawn.
    static constexpr float FINGER = 110;

    /// The object's own, or a new one of at least `leastSide`.
    static HitArea& Of(SceneObject& object, float leastSide = 0);

    void Describe(Fields& fields) override;

    /// Zero follows the object's area.
    Vec2 size;
    /// Added on every side.
    float padding = 0;
    float leastSide = 0;
    /// Marks what lies behind a screen's controls: the key that stands for a touch presses the top one.
    bool backdrop = false;

    /// In the object's space.
    Rect rect() const;
    bool Contains(Vec3 worldPoint, float slack = 0) const;
};

} // namespace Engine
