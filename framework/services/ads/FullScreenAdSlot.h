#pragma once

#include <deque>
#include <memory>

#include "framework/runtime/tasks/Task.h"
#include "framework/services/ads/AdControl.h"
#include "platform/services/ads/AdNetwork.h"

namespace Tavrin {

class AdServiceMobile;

/// The life of the interstitials, or of the rewarded videos: one ad at a time is loaded, shown and replaced.
///
/// The network's events are only queued. A routine acts on one of them at the end of each frame, so every decision is
/// made at a known point, never inside the network's call.
class FullScreenAdSlot : public Engine::Object {
public:
    FullScreenAdSlot(AdServiceMobile& service, Engine::AdKind kind) : service(service), kind(kind) {}

    bool IsLoaded() const { return ad && ad->isLoaded(); }
    void Show(AdCallback onComplete, int timeout);
    /// These two drop a pending show without an answer.
    void Fetch();
    void Cancel();

    /// The last show ended because nothing loaded in time.
    bool isRequestTimeout = false;

private:
    using AdState = AdControl::AdState;

    bool isVideo() const { return kind == Engine::AdKind::RewardedVideo; }
    void Create();
    void OnAdEvent(Engine::AdEvent event);
    void StartCheckEvents();
    void StopCheckEvents();
    Engine::Routine DoCheckEvents();
    /// Answers how the ad ended, if it did.
    std::optional<bool> HandleNextState();
    Engine::Routine DoCheckRewardEvent();
    void CallResult(bool success);

    AdServiceMobile& service;
    const Engine::AdKind kind;
    std::unique_ptr<Engine::Ad> ad;
    std::deque<AdState> states;
    Task checkTask;
    Task rewardTask;
    /// The interstitial has opened, or the video's reward was earned.
    bool completed = false;
    /// Set while a show is pending, even one without a callback.
    std::optional<AdCallback> onClose;
    /// Set while a show waits for its ad to load.
    std::optional<int> loadTimeout;
    double loadStartedTime = 0;
};

} // namespace Tavrin
