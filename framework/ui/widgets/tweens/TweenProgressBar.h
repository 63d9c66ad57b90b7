#pragma once

#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/tweeners/Tweener.h"

namespace Tavrin {

/// Tweens a bar's value. Disabled on the way, it leaves the bar at the end value.
class TweenProgressBar : public Engine::Tweener {
public:
    /// With a duration of 0 or less these show `to` at once. The first also starts with a progress of `from`.
    static TweenProgressBar& Begin(Engine::SceneObject& object, float duration, float from, float to);
    static TweenProgressBar& Begin(Engine::SceneObject& object, float duration, float to);
    static TweenProgressBar& Begin(Engine::ProgressBar& bar, float duration, float to);
    /// Takes as long as `speed` needs, within 0.1 seconds and `maxDuration`. A negative speed shows `to` at once.
    static TweenProgressBar& Begin(Engine::ProgressBar& bar, float to, float speed, float maxDuration);

    void Describe(Engine::Fields& fields) override;

    float from = 0;
    float to = 0;
    /// By default the bar on its object.
    Engine::Ref<Engine::ProgressBar> slider;

    float value() const;
    /// Sets the bar, and the progress too. Offered to callback lists as "SetValue:<value>".
    void SetValue(float value);

protected:
    /// Starts a `T` on the object, from the value that its bar has.
    template <class T>
    static T& Start(Engine::SceneObject& object, Engine::ProgressBar* bar, float duration, float to) {
        const auto* running = object.GetComponent<T>();
        const auto* driven = running ? running->bar() : object.GetComponent<Engine::ProgressBar>();
        const float start = driven ? driven->value() : 0;
        T& tween = Tweener::Begin<T>(object, duration);
        tween.Aim(bar, start, to);
        return tween;
    }
    void Pace(float speed, float maxDuration);

    void OnCreate() override;
    void OnDisable() override;
    void Apply(float eased, bool finished) override;

private:
    Engine::ProgressBar* bar() const;
    void Aim(Engine::ProgressBar* newBar, float start, float end);
};

} // namespace Tavrin
