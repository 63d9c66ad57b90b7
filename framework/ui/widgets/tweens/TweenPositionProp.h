#pragma once

#include "platform/widgets/tweeners/ValueTweeners.h"

namespace Tavrin {

/// Tweens one number of a position. This base only stores it.
class TweenPositionProp : public Engine::ValueTweener<float> {
public:
    void Describe(Engine::Fields& fields) override;

    float value() const override { return stored; }
    void SetValue(float value) override { stored = value; }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    bool worldSpace = false;

protected:
    float Coordinate(int axis) const;
    /// An anchored widget moves by whole units.
    void SetCoordinate(int axis, float value);

private:
    float stored = 0;
};

/// Tweens one axis of its object's position, and leaves the others alone.
template <int AXIS>
class TweenPositionAxis : public TweenPositionProp {
public:
    /// From where the object is. With a duration of 0 or less it is at `pos` at once.
    static TweenPositionAxis& Begin(Engine::SceneObject& object, float duration, float pos,
                                    std::optional<bool> worldSpace = std::nullopt) {
        auto& tween = Tweener::Begin<TweenPositionAxis>(object, duration);
        tween.worldSpace = worldSpace.value_or(tween.worldSpace);
        tween.from = tween.value();
        tween.to = pos;
        if (duration <= 0) tween.JumpToEnd();
        return tween;
    }

    float value() const override { return Coordinate(AXIS); }
    void SetValue(float value) override { SetCoordinate(AXIS, value); }
};

using TweenPositionX = TweenPositionAxis<0>;
using TweenPositionY = TweenPositionAxis<1>;

} // namespace Tavrin
