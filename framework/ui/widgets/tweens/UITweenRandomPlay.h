#pragma once

#include "framework/runtime/tasks/Task.h"
#include "platform/widgets/tweeners/Tweener.h"

namespace Tavrin {

/// Plays a tweener again and again, with a random pause between. A ping-pong tweener goes there and back each time.
class UITweenRandomPlay : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the object's own.
    Engine::Ref<Engine::Tweener> tween;
    float delayRangeMin = 2;
    float delayRangeMax = 5;

protected:
    void OnCreate() override;
    void OnDestroy() override { delayCall.Stop(); }

private:
    void OnTweenFinished();

    Engine::Tweener::Style style = Engine::Tweener::Style::Once;
    float delay = 0;
    int direction = 1;
    Task delayCall;
};

} // namespace Tavrin
