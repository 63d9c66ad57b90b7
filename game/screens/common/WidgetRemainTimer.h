#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace Engine {
class Label;
}
namespace Tavrin {
class UILocalize2;
}

/// Counts down, in real time, a remaining time that the server gave.
class WidgetRemainTimer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `duration` seconds were left when the real-time clock read `updated`; 0 clears the countdown. `onEnded` runs
    /// once, in the first frame with nothing left.
    void SetRemainTime(int duration, float updated, Engine::Action onEnded = nullptr);
    /// In whole seconds, never negative.
    int remainTime() const;

private:
    void OnFrame() override;
    void Refresh();

    Engine::Ref<Engine::Label> lblRemainTime;
    /// When set, the time is the argument of this label's text.
    Engine::Ref<Tavrin::UILocalize2> lblRemainTimeL10N;
    /// Otherwise it fills the "{0}" of this text or text key.
    std::string format;
    /// Shows `lblRemainTime` only while there is a countdown.
    bool autoToggleActive = true;

    float updated = 0;
    int remainTimeDuration = 0;
    Engine::Action onEnded;
};
