#pragma once

#include <string>

#include "platform/widgets/tweeners/Tweener.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

/// Counts a label from one whole number to another.
///
/// Callback lists can name "SetValue:<count>", which counts there, "IncrCount:<amount>" and "UpdateLabel".
class TweenLabelCounter : public Engine::Tweener {
public:
    /// With a duration of 0 or less these show `to` at once.
    static TweenLabelCounter& Begin(Engine::SceneObject& object, float duration, int from, int to);
    static TweenLabelCounter& Begin(Engine::SceneObject& object, float duration, int to);

    void Describe(Engine::Fields& fields) override;

    int from = 0;
    int to = 0;
    /// By default the object's own.
    Engine::Ref<Engine::Label> uiLabel;
    /// A text or a key with the place {0} for the number; empty for the number alone.
    std::string format;
    /// Groups the digits.
    bool formatN0 = false;
    /// Makes `SetValue` take `stepDuration` for every `incrPerStep` to count, within the bounds that are above 0.
    bool useDynamicDuration = false;
    float stepDuration = 0.08f;
    int incrPerStep = 1;
    float durationMin = 0.3f;
    float durationMax = 0.8f;
    /// Runs whenever the count that is shown changes.
    Engine::ActionList onChange;

    int currentCount() const { return count; }
    /// The progress, from 0 to 1.
    float value() const { return progress(); }

    /// Skips ahead by `amount` seconds.
    void IncrCount(int amount);
    /// Without a tween, the label follows at the next step or `UpdateLabel`.
    void SetValue(int v, bool withTween);
    void SetValue(int from, int to, bool withTween);
    void UpdateLabel();

protected:
    void OnCreate() override;
    void Apply(float eased, bool finished) override;

    int count = 0;

private:
    float DurationTo(int target) const;
};

} // namespace Tavrin
