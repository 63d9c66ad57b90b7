#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// The overlay that covers a scene as it is left and uncovers the next. This base just shows for a while.
/// A later `Enter` or `Exit` replaces the callback of an earlier one. Callback lists can call "Enter", "Exit" and
/// "ToggleVisible:true" (or false).
class TranstionControllerBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void ToggleVisible(bool visible);
    virtual void Enter(Engine::Action onFinished = nullptr) { Play(enterDuration, std::move(onFinished)); }
    virtual void Exit(Engine::Action onFinished = nullptr) { Play(exitDuration, std::move(onFinished)); }

protected:
    void OnFinished();

    float enterDuration = 1;
    float exitDuration = 0.3f;
    Engine::Action onFinished;

private:
    void Play(float duration, Engine::Action callback);
};

} // namespace Tavrin
