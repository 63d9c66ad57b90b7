/*
 * Loads, shows and replaces the ads of one full-screen kind. `Create` asks the service for an ad
 * and starts `DoCheckEvents`; the network's events land in `states`, and that routine takes them
 * out one per frame until one of them, or the load timeout, decides the outcome. `CallResult` then
 * answers the pending show and fetches the next ad. Whether a show is pending is told by
 * `onClose`, so the same path serves a plain fetch.
 */
#include "framework/services/ads/FullScreenAdSlot.h"

#include "framework/runtime/tasks/RoutineUtil.h"
#include "framework/services/ads/AdServiceMobile.h"
#include "platform/scene/Time.h"

namespace Tavrin {
namespace {

/// A tenth of a second apart.
constexpr int REWARD_CHECKS = 5;

} // namespace

void FullScreenAdSlot::Show(AdCallback onComplete, int timeout) {
    isRequestTimeout = false;
    if (!service.available()) return onComplete(false);

    onClose = std::move(onComplete);
    if (!IsLoaded()) {
        // With a timeout of 10, the show fails at the first end of frame at which 10 seconds have
        // passed and no event is queued.
        loadTimeout = timeout;
        loadStartedTime = Engine::Time::realNow();
        return Create();
    }
    if (!checkTask.Running()) {
        Engine::Log::Warning(isVideo() ? "[TAVRIN::AdServiceMobile] ++ShowRewardVideo:: videoTask == null"
                                       : "[TAVRIN::AdServiceMobile] ++ShowInterstitial:: interstitialTask == null");
        StartCheckEvents();
    }
    ad->Show();
}

void FullScreenAdSlot::Fetch() {
    if (!service.available()) return;
    // Without a pending show, `HandleNextState` leaves the ad ready when it has loaded instead of
    // showing it.
    onClose.reset();
    loadTimeout.reset();
    if (!IsLoaded()) Create();
}

void FullScreenAdSlot::Cancel() {
    StopCheckEvents();
    ad.reset();
    Fetch();
}

void FullScreenAdSlot::Create() {
    ad.reset();
    ad = service.CreateAd(kind, {this, &FullScreenAdSlot::OnAdEvent});
    StartCheckEvents();
}

void FullScreenAdSlot::OnAdEvent(Engine::AdEvent event) {
    switch (event) {
        using enum Engine::AdEvent;
        case Loaded: return states.push_back(AdState::AdLoaded);
        case FailedToLoad: return states.push_back(AdState::AdFailedToLoad);
        case FailedToShow: return states.push_back(AdState::AdFailedToShow);
        case Opening:
            // An interstitial succeeds by opening, while a video needs `EarnedReward`.
            if (!isVideo()) completed = true;
            return states.push_back(AdState::AdOpening);
        case EarnedReward: completed = true; return;
        case Closed:
            if (completed) return states.push_back(AdState::AdClosed);
            // An unrewarded video gets a grace period for a late reward; an interstitial that
            // closes without having opened counts as failed.
            return states.push_back(isVideo() ? AdState::AdWaitReward : AdState::AdFailedToShow);
    }
}

void FullScreenAdSlot::StartCheckEvents() {
    StopCheckEvents();
    checkTask = Task(this, DoCheckEvents());
}

void FullScreenAdSlot::StopCheckEvents() {
    std::exchange(rewardTask, {}).Stop();
    std::exchange(checkTask, {}).Stop();
    // Events and a reward left from the last ad would otherwise decide the outcome of the next
    // one.
    states.clear();
    completed = false;
}

Engine::Routine FullScreenAdSlot::DoCheckEvents() {
    std::optional<bool> outcome;
    while (!outcome) {
        co_await RoutineUtil::waitForEndOfFrame;
        if (!states.empty()) {
            // The first event of any kind ends the timeout, so once an ad has loaded it can't be
            // reported as late.
            loadTimeout.reset();
            outcome = HandleNextState();
        } else if (loadTimeout && Engine::Time::realNow() - loadStartedTime >= *loadTimeout) {
            loadTimeout.reset();
            isRequestTimeout = true;
            outcome = false;
        }
    }
    CallResult(*outcome);
}

std::optional<bool> FullScreenAdSlot::HandleNextState() {
    const AdState state = states.front();
    states.pop_front();
    switch (state) {
        case AdState::AdLoaded:
            if (onClose && IsLoaded()) ad->Show();
            break;
        case AdState::AdOpening: service.NotifyOpenedAd(float(Engine::Time::realNow() - loadStartedTime)); break;
        case AdState::AdWaitReward:
            rewardTask.Stop();
            rewardTask = Task(this, DoCheckRewardEvent());
            break;
        case AdState::AdClosed: return true;
        case AdState::AdFailedToLoad:
        case AdState::AdFailedToShow: return false;
        default: break;
    }
    return std::nullopt;
}

/// A network may report the reward shortly after the video has closed.
Engine::Routine FullScreenAdSlot::DoCheckRewardEvent() {
    // The wait comes before each test, so an unrewarded video is tested after 0.1, 0.2, 0.3, 0.4
    // and 0.5 seconds and then fails; a reward found at 0.2 ends the wait there.
    int checks = 0;
    do {
        co_await RoutineUtil::waitForMilliseconds100RT;
    } while (!completed && ++checks < REWARD_CHECKS);
    // Queued like a network event, so `DoCheckEvents` stays the only place that settles the
    // outcome.
    states.push_back(completed ? AdState::AdClosed : AdState::AdFailedToShow);
}

void FullScreenAdSlot::CallResult(bool success) {
    // Emptied before the call, so that an `onClose` found afterwards can only come from a new
    // show.
    const std::optional<AdCallback> onComplete = std::exchange(onClose, std::nullopt);
    // A fetch that failed ends here, so failed loads are not repeated in a loop.
    if (!onComplete) return;
    Engine::Log::Guard([&] { (*onComplete)(success); });
    // The callback may have asked for another show, which a fetch would drop.
    if (!onClose) Fetch();
}

} // namespace Tavrin
