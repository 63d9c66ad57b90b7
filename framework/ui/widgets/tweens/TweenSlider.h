#pragma once

#include "framework/ui/widgets/tweens/TweenProgressBar.h"
#include "platform/widgets/controls/Slider.h"

namespace Tavrin {

/// `TweenProgressBar` for a slider.
class TweenSlider : public TweenProgressBar {
public:
    static TweenSlider& Begin(Engine::Slider& slider, float duration, float value) {
        return Start<TweenSlider>(slider.object(), &slider, duration, value);
    }
    static TweenSlider& Begin(Engine::Slider& slider, float value, float speed, float maxDuration) {
        TweenSlider& tween = Begin(slider, 1, value);
        tween.Pace(speed, maxDuration);
        return tween;
    }
};

} // namespace Tavrin
