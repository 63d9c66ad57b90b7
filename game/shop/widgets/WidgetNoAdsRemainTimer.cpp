/*
 * Works out a countdown from a duration and the clock reading at which it held, so skipped frames
 * cannot make it drift. `Touch` and `SetRemainTime` store that pair and draw at once; `OnFrame`
 * redraws while the duration is not 0.
 */
#include "game/shop/widgets/WidgetNoAdsRemainTimer.h"

#include "framework/core/time/TimeUtil.h"
#include "game/server/GameService.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visuals/Label.h"

void WidgetNoAdsRemainTimer::Describe(Engine::Fields& fields) {
    StoreSwitch::Describe(fields);
    ENGINE_FIELDS(fields, widIcon, lblRemainTime, formatD, formatH, formatM, formatS);
}

void WidgetNoAdsRemainTimer::Touch() {
    const DNoAds& record = GameService::noads;
    SetRemainTime(record.isPurchased ? record.remainTime : 0, record.updateTime);
}

void WidgetNoAdsRemainTimer::SetRemainTime(int duration, float updateTime, Engine::Action ended) {
    remainTimeDuration = duration;
    updated = updateTime;
    onEnded = std::move(ended);
    UpdateTime();
}

int WidgetNoAdsRemainTimer::remainTime() const {
    if (remainTimeDuration == 0) return 0;
    // With 60 seconds left at clock 100, a clock of 130 gives 100 - 130 + 60 = 30. After 160 the
    // sum is negative and is held at 0.
    return std::max(0, Engine::RoundToInt(updated - float(Engine::Time::realNow()) + float(remainTimeDuration)));
}

void WidgetNoAdsRemainTimer::UpdateTime() {
    const std::string text = Tavrin::TimeUtil::ConvertTime_Short(remainTime(), formatD, formatH, formatM, formatS);
    lblRemainTime->SetText(text);
    widIcon->SetActive(!text.empty());
}

void WidgetNoAdsRemainTimer::OnFrame() {
    if (remainTimeDuration == 0) return;
    UpdateTime();
    if (remainTime() == 0) std::exchange(onEnded, nullptr)();
}
