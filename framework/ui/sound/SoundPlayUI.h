#pragma once

#include "framework/ui/sound/SoundPlayBase.h"
#include "platform/base/Enum.h"
#include "platform/widgets/input/TouchHandler.h"

namespace Tavrin {

enum class WidgetSoundTrigger {
    None,
    OnClick,
    OnMouseOver,
    OnMouseOut,
    OnPress,
    OnRelease,
    OnChange,
    OnAwake,
    OnStart,
    OnEnable,
    OnDisable,
};
ENGINE_ENUM(WidgetSoundTrigger, None, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnChange, OnAwake, OnStart,
            OnEnable, OnDisable)

/// Plays its sound when the widget on its object is touched, or when its toggle or counting label changes.
class SoundPlayUI : public TriggeredSound<WidgetSoundTrigger>, public Engine::TouchHandler {
public:
    using Trigger = WidgetSoundTrigger;

    SoundPlayUI() : TriggeredSound(Trigger::OnClick) {}
    void Describe(Engine::Fields& fields) override;

    /// Plays even while the object's button is disabled.
    bool passCheckEnabled = false;
    /// Seconds from a change to its sound.
    float eventDelay = 0.05f;
    /// With it, a change plays only when it leads to one of the two values below.
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1;

    bool canPlay() const override;

    void OnHover(bool over) override { OnEdge(over, Trigger::OnMouseOver, Trigger::OnMouseOut); }
    void OnPress(bool pressed) override { OnEdge(pressed, Trigger::OnPress, Trigger::OnRelease); }
    void OnClick() override { PlayOn(Trigger::OnClick); }
    void OnSelect(bool selected) override;
    void OnChangeBool();
    void OnChangeFloat();

protected:
    void OnFirstFrame() override;

private:
    Engine::Routine ListenForChanges();
    void OnEdge(bool on, Trigger rising, Trigger falling);
    void OnChange(bool hasWantedValue);

    bool isOver = false;
};

} // namespace Tavrin
