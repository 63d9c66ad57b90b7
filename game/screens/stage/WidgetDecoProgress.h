#pragma once

#include "platform/scene/SceneObject.h"

class ParticleBurstControl;
namespace Engine {
class ClipPlayer;
class Label;
} // namespace Engine
namespace Tavrin {
class TweenProgressBar;
}

/// The bar toward the next decoration, which a stage's food flies into.
class WidgetDecoProgress : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the widget, and fills the bar from one count to the other. It ends when the bar has come to rest.
    Engine::Routine Fill(int starOld, int starNew, int starLimit);

private:
    void OnFoodArrived(float share);

    Engine::Ref<Engine::Label> lblDecoProgressCount;
    Engine::Ref<Tavrin::TweenProgressBar> tweenDecoProgressBar;
    Engine::Ref<Engine::ClipPlayer> animDecoProgress;
    Engine::Ref<ParticleBurstControl> foodBurst;
    float tweenDecoDuration = 1.2f;

    /// Shares of the bar.
    float before = 0, after = 0;
    bool foodIsFlying = false;
};
