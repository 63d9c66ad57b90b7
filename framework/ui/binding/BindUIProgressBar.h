#pragma once

#include "framework/ui/binding/ChangePace.h"
#include "framework/ui/binding/DataSetter.h"

namespace Engine {
class ProgressBar;
}

namespace Tavrin {

class TweenProgressBar;

/// Shows the value as a fraction of a bar. With `tweenProgress`, every value but the first is animated. Callback lists
/// can call "UpdateDirect:<fraction>" and "UpdateTween:<fraction>".
class BindUIProgressBar : public DataSetter<float> {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateDirect(float fraction);
    void UpdateTween(float fraction);
    /// Where the bar stands, or is heading.
    float currValue() const { return target; }

    Engine::Ref<Engine::ProgressBar> uiProgress;
    Engine::Ref<TweenProgressBar> tweenProgress;
    /// Shows what is left to 1.
    bool reversed = false;
    ChangePace pace;

protected:
    using DataSetter<float>::OnValueChanged;
    void OnValueChanged(const float& newValue) override;

private:
    bool isInited = false;
    float target = 0;
};

} // namespace Tavrin
