#pragma once

#include "game/screens/common/PanelBase.h"

namespace Engine {
class Label;
}
namespace Tavrin {
class AnimationEndListener;
}

/// Shows the logo for a moment, asks once for consent to ads, starts the ad service and leads on to the title.
class PanelSplash : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Engine::Routine Flow();
    Engine::Async<bool> AskConsent();
    void InitAds(bool consent);
    void ShowLoading(bool shown);
    void MoveToTitle();

    float waitDuration = 2;
    bool ignoreWait = false;
    /// The optional exit animation.
    Engine::Ref<Tavrin::AnimationEndListener> anim;
    Engine::Ref<Engine::Label> lblLoading;
};
