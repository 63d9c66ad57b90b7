#pragma once

#include <vector>

#include "game/screens/run/PanelResultBase.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Tavrin {
class AnimationEndListener;
class TweenProgressBar;
} // namespace Tavrin

/// "result": the end of an endless run. It shows one of three views (a plain score, a best score, a best score with a
/// prize snake), hands out what the run earned, and offers another run for a ticket.
class PanelResult : public PanelResultBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override;

protected:
    void OnAwake() override;
    void SendFinish(OnReply onReply, OnFailure onFailure) override;
    void SendExit(OnReply onReply, OnFailure onFailure) override;
    void ReadExtra(const Engine::Json& extra) override;
    Engine::Routine ShowOutcome() override;
    void ShowButtons() override;

private:
    /// A snake that stretches along a bar, as far as the score has come towards a prize.
    struct Gauge {
        void Show(int snakeId, float share) const;

        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Widget> head, tail, body;
        Engine::Ref<Tavrin::TweenProgressBar> stretch;
    };

    struct Prize {
        int snakeId = 0;
        ChestProduct reward;
    };

    /// Each answers its animation of the food turning into coins.
    Tavrin::AnimationEndListener& ShowNormalView();
    Tavrin::AnimationEndListener& ShowBestView();
    Tavrin::AnimationEndListener& ShowPrizeView();
    const Gauge& ShowGauge();
    Engine::Routine ShowPrizes();

    void OnClick_Close();
    Engine::Routine PlayAgain();

    /// Shown until the server has answered.
    Engine::Ref<Engine::SceneObject> widLoading;
    Engine::Ref<Engine::SceneObject> widNormal, widBestScore, widPrize;
    Engine::Ref<Engine::Label> txtNextPrizeScoreNormal, txtNextPrizeScoreNext, txtPrizeMessage;
    Engine::Ref<Engine::Image> sprSnakeFail, sprPrize, texSnake2;
    Engine::Ref<Tavrin::AnimationEndListener> animFoodToCoinNormal, animFoodToCoinBest, animFoodToCoinPrize;
    Gauge plainGauge, prizeGauge;
    Engine::Ref<Engine::Button> btnPlay;

    bool isBestScore = false;
    int scoreRemain = 0;
    std::vector<Prize> prizes;
};
