#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/numbers/NumericExtension.h"
#include "framework/runtime/tasks/Task.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

class ParticleBurstControl;
namespace Engine {
class ClipPlayer;
class Label;
class Widget;
} // namespace Engine
namespace Tavrin {
class RenderQueueModifier;
}

/// Coins that fly into a counter, which counts up as they arrive.
class WidgetCoinBurst : public Engine::Component {
public:
    /// With `Step`, only the burst's end sets the counter.
    enum class UpdateMode { Progress, Step };
    using Formatter = std::function<std::string(int)>;

    void Describe(Engine::Fields& fields) override;

    void Init(int coinBefore, int amount);
    /// `onFinished` runs once, also when the burst stalls in its second half.
    void Play(Engine::Action onFinished);
    /// Drops the callback. `forceEnd` shows the final balance.
    void Stop(bool forceEnd = false);

    void SetCoinTotal(int total);
    void SetFormatter(Formatter newFormatter) { formatter = std::move(newFormatter); }
    /// Without an argument, these return to the authored targets.
    void ResetVacuumTarget(Engine::SceneObject* target = nullptr);
    void ResetRenderQueueModifierTarget(Engine::Ref<Engine::Widget> target = nullptr);

    bool isPlaying = false;

private:
    void OnProgress(float progress);
    void OnBurstFinish();
    void OnBurstFinished();

    Engine::Ref<Engine::Label> lblCoin;
    /// The counter's icon: the coins fly to it, and it plays as they arrive.
    Engine::Ref<Engine::ClipPlayer> animCoin;
    Engine::Ref<ParticleBurstControl> coinBurst;
    UpdateMode updateMode = UpdateMode::Progress;
    float burstEndDelay = 0.1f;
    std::vector<Engine::Ref<Tavrin::RenderQueueModifier>> rqModifiers;
    Engine::Ref<Engine::Widget> rqTarget;

    Formatter formatter = [](int total) { return Tavrin::NumericExtension::FormatNumber(total); };
    int coinBefore = 0;
    int amount = 0;
    Tavrin::Task delayCall, forceKillTween;
    Engine::Action onFinished;
};
ENGINE_ENUM(WidgetCoinBurst::UpdateMode, Progress, Step)
