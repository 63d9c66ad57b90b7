#pragma once

#include <array>

#include "game/screens/common/PanelBase.h"

namespace Tavrin {
class AnimationEndListener;
}

/// "review": asks for one to five stars. Many lead to the store's review page and few end the asking; for those in
/// between it may ask again.
class PanelReview : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnClick_Close();
    void OnClick_Star(int stars);
    void OnRated(int stars);

    Engine::Ref<Engine::Button> btnClose;
    std::array<Engine::Ref<Engine::Button>, 5> btnStars;
    Engine::Ref<Tavrin::AnimationEndListener> animStars;
    int starsForIgnoire = 2;
    int starsForOpenReview = 4;
};
