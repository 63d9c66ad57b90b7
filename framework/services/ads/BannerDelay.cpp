/*
 * Holds banners back until a point on the wall clock, with at most one routine waiting to show
 * one.
 */
#include "framework/services/ads/BannerDelay.h"

#include "framework/core/time/TimeUtil.h"

namespace Tavrin {

void BannerDelay::Set(int duration) {
    bannerAvailableTime = TimeUtil::GetTimeStamp() + duration;
}

bool BannerDelay::Admit(Engine::Action showLater) {
    if (isOver()) {
        // Stops a waiting routine, which would otherwise show the banner a second time.
        Cancel();
        return true;
    }
    // While one waits, a later `showLater` is dropped.
    if (!taskLazyShowBanner.Running()) taskLazyShowBanner = Task(this, LazyShowBanner(std::move(showLater)));
    return false;
}

void BannerDelay::Cancel() {
    std::exchange(taskLazyShowBanner, {}).Stop();
}

bool BannerDelay::isOver() const {
    return TimeUtil::GetTimeStamp() >= bannerAvailableTime;
}

Engine::Routine BannerDelay::LazyShowBanner(Engine::Action show) {
    while (!isOver()) co_await Engine::NextFrame();
    show();
}

} // namespace Tavrin
