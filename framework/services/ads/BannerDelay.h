#pragma once

#include "framework/runtime/tasks/Task.h"

namespace Tavrin {

/// Keeps banners away for the first while of a launch, and remembers that one was asked for meanwhile.
class BannerDelay : public Engine::Object {
public:
    /// Seconds of the wall clock from now.
    void Set(int duration);
    /// Answers true when a banner may be shown now. Otherwise `showLater` is called once when it may, however often
    /// this is asked meanwhile.
    bool Admit(Engine::Action showLater);
    void Cancel();

private:
    bool isOver() const;
    Engine::Routine LazyShowBanner(Engine::Action show);

    int bannerAvailableTime = 0;
    Task taskLazyShowBanner;
};

} // namespace Tavrin
