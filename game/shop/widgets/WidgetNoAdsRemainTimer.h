#pragma once

#include "game/shop/widgets/StoreSwitch.h"

namespace Engine {
class Label;
}

/// A badge with the time left without ads, in its largest unit. Any change of the bound value refreshes it.
class WidgetNoAdsRemainTimer : public StoreSwitch {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the time from the server's record.
    void Touch();
    /// `duration` seconds were left when the real-time clock read `updated`; 0 clears the countdown.
    void SetRemainTime(int duration, float updated, Engine::Action onEnded = nullptr);
    int remainTime() const;

private:
    void Apply(bool) override { Touch(); }
    void OnFrame() override;
    void UpdateTime();

    Engine::Ref<Engine::SceneObject> widIcon;
    Engine::Ref<Engine::Label> lblRemainTime;
    /// Text keys for days, hours, minutes and seconds.
    std::string formatD, formatH, formatM, formatS;

    float updated = 0;
    int remainTimeDuration = 0;
    Engine::Action onEnded;
};
