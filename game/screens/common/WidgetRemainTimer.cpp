/*
 * Shows a countdown worked out afresh in each frame from the clock, so that slow or skipped frames
 * add no drift. `SetRemainTime` sets the starting point, and `OnFrame` redraws and reports the
 * end.
 */
#include "game/screens/common/WidgetRemainTimer.h"

#include <algorithm>

#include "framework/core/time/TimeUtil.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/localization/UILocalize2.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void WidgetRemainTimer::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, lblRemainTime, lblRemainTimeL10N, format, autoToggleActive);
}

void WidgetRemainTimer::SetRemainTime(int duration, float readAt, Action ended) {
    onEnded = std::move(ended);
    remainTimeDuration = duration;
    updated = readAt;
    if (autoToggleActive && lblRemainTime) lblRemainTime->object().SetActive(duration != 0);
    Refresh();
}

int WidgetRemainTimer::remainTime() const {
    if (remainTimeDuration == 0) return 0;
    // 90 seconds read at clock 100 leave 60 at clock 130. Rounding makes 0.4 s count as 0 already.
    return std::max(0, RoundToInt(updated + float(remainTimeDuration) - float(Time::realNow())));
}

void WidgetRemainTimer::OnFrame() {
    if (remainTimeDuration == 0) return;
    Refresh();
    // The duration stays set after the end, so later frames get here too. Emptying `onEnded` first
    // keeps it to one run, and lets it start a new countdown with its own action.
    if (remainTime() == 0) std::exchange(onEnded, nullptr)();
}

void WidgetRemainTimer::Refresh() {
    const std::string time = Tavrin::TimeUtil::ConvertTime_HHMMSS(remainTime());
    if (lblRemainTimeL10N)
        lblRemainTimeL10N->SetText(time);
    else if (lblRemainTime)
        lblRemainTime->SetText(format.empty() ? time : Format(Tavrin::Localization2::GetIfKey(format), time));
}
