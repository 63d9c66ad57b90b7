#pragma once

#include "framework/runtime/tasks/Task.h"
#include "framework/services/haptics/VibrationControl.h"
#include "platform/scene/Component.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Engine {
class Tweener;
}

namespace Tavrin {

/// Vibrates on a touch of its object, a change of its toggle or counter, or at a point of its own life. A delayed or
/// repeating vibration ends when the component is disabled.
class VibrationPlayUI : public Engine::Component, public Engine::TouchHandler {
public:
    enum class Trigger {
        None = 0,
        OnClick = 1,
        OnMouseOver = 2,
        OnMouseOut = 3,
        OnPress = 4,
        OnRelease = 5,
        OnChange = 11,
        OnAwake = 21,
        OnStart = 22,
        OnEnable = 23,
        OnDisable = 24,
        OnUITweenEnd = 31,
    };

    void Describe(Engine::Fields& fields) override;

    bool isTouchAction() const { return trigger >= Trigger::OnClick && trigger <= Trigger::OnRelease; }
    bool canPlay();
    void Play();

    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override { PlayOn(Trigger::OnClick); }
    void OnSelect(bool selected) override;

    VibrationStyle target = VibrationStyle::DEFAULT;
    Trigger trigger = Trigger::OnClick;
    /// Plays on a disabled button too.
    bool passCheckEnabled = false;
    /// Seconds of game time, like `repeatDuration`.
    float eventDelay = 0;
    bool repeat = false;
    float repeatDuration = 0;
    /// 0 for no end.
    int repeatAmount = 0;
    /// A change plays only when the toggle, or the counter, has the value below.
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1;
    /// By default the first on the object or below it.
    Engine::Ref<Engine::Tweener> uiTween;

protected:
    void OnCreate() override { PlayOn(Trigger::OnAwake); }
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ListenToWidgets();
    bool FindTween();
    void OnChangeBool();
    void OnChangeFloat();
    void OnTweenFinished() { PlayOn(Trigger::OnUITweenEnd); }
    /// A hover or a press began or ended.
    void OnContact(bool begins, Trigger onBegin, Trigger onEnd);
    void PlayOn(Trigger happened);
    void PlayNow();
    void PlayRepetition();
    void Schedule(float delay, Engine::Action step);

    bool isOver = false;
    Task delayCall;
    int repeatCount = 0;
};
ENGINE_ENUM(VibrationPlayUI::Trigger, None, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnChange, OnAwake,
            OnStart, OnEnable, OnDisable, OnUITweenEnd)

} // namespace Tavrin
