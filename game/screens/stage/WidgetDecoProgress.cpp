/*
 * Fills a bar in step with a burst of flying food. Fill turns the star counts into shares, shows
 * the old one and starts the burst. Arrivals call OnFoodArrived, which moves the text and the bar
 * on, and the end of the burst clears the flag that Fill waits for.
 */
#include "game/screens/stage/WidgetDecoProgress.h"

#include "framework/services/haptics/VibrationControl.h"
#include "framework/ui/visual/particles/ParticleBurstControl.h"
#include "framework/ui/widgets/tweens/TweenProgressBar.h"
#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/widgets/visuals/Label.h"

namespace {

float ShareOfLimit(int stars, int limit) {
    // A limit of 0 counts as full instead of dividing by zero, and surplus stars do not overfill
    // the bar: 12 of 10 gives 1.
    return limit > 0 ? std::clamp(float(stars) / float(limit), 0.f, 1.f) : 1;
}

int WholePercent(float share) {
    // Cuts off and does not round, so that 0.996 shows as 99 and not as a full bar.
    return int(share * 100);
}

} // namespace

void WidgetDecoProgress::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, lblDecoProgressCount, tweenDecoProgressBar, animDecoProgress, foodBurst, tweenDecoDuration);
}

Engine::Routine WidgetDecoProgress::Fill(int starOld, int starNew, int starLimit) {
    before = ShareOfLimit(starOld, starLimit);
    after = ShareOfLimit(starNew, starLimit);
    object().SetActive(true);
    lblDecoProgressCount->SetText(Engine::Format("{0}%", WholePercent(before)));
    tweenDecoProgressBar->SetValue(before);

    // Set before the burst starts, so that a burst that ends at once can still clear it. Set
    // afterwards, it would stay true and Fill would never end.
    foodIsFlying = true;
    foodBurst->Init(GameData::instance().GetEatedFood(), true, nullptr, {this, &WidgetDecoProgress::OnFoodArrived},
                    {this, [this] { foodIsFlying = false; }});
    // When the share does not change, Fill ends without waiting for the food.
    if (after != before) co_await Engine::While([this] { return foodIsFlying || tweenDecoProgressBar->enabled(); });
}

void WidgetDecoProgress::OnFoodArrived(float share) {
    Tavrin::VibrationControl::Vibrate(Tavrin::VibrationStyle::SUCCESS);
    animDecoProgress->Stop();
    animDecoProgress->Play();
    // The gain is measured between the two whole percentages, so that a share of 1 lands exactly
    // on the final one. From 20 to 55, a share of 0.4 gains 14 and shows 34%.
    const int gained = Engine::RoundToInt(float(WholePercent(after) - WholePercent(before)) * share);
    lblDecoProgressCount->SetText(Engine::Format("{0}%", WholePercent(before) + gained));
    Tavrin::TweenProgressBar::Begin(tweenDecoProgressBar->object(), tweenDecoDuration,
                                    before + (after - before) * share);
}
