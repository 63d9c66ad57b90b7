#pragma once

#include "framework/ui/navigation/TranstionControllerBase.h"

namespace Engine {
class ColorTweener;
class HitArea;
} // namespace Engine

namespace Tavrin {

/// Fades to black and back.
class TranstionController : public TranstionControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    void ToggleVisible(bool visible) override;
    void Enter(Engine::Action onFinished = nullptr) override { Fade(false, std::move(onFinished)); }
    void Exit(Engine::Action onFinished = nullptr) override { Fade(true, std::move(onFinished)); }

protected:
    void OnCreate() override;

private:
    void Fade(bool toBlack, Engine::Action callback);

    Engine::Ref<Engine::ColorTweener> tweenColor;
    /// Optional. It keeps touches from a scene that is being left, while a new one takes them from its first frame.
    Engine::Ref<Engine::HitArea> shield;
};

} // namespace Tavrin
