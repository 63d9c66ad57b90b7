#pragma once

#include "game/screens/common/PanelFetching.h"
#include "game/server/records/DSeason.h"

class WidgetProduct;
namespace Engine {
class Label;
}

/// "season_result": the player's rank in a finished season, and the reward if it earned one.
class PanelSeasonResult : public PanelFetching {
public:
    /// The modes: the season that ended during the last run, and a result that was waiting.
    static constexpr int ENDED_IN_RUN = 0, WAITING = 1;

    void Describe(Engine::Fields& fields) override;

    /// Starts the fetch.
    void Init(int mode);
    void GoBack() override;

private:
    void Read(const Engine::Json& body) override;
    void Build() override;
    void OnClick_Claim();

    Engine::Ref<Engine::Label> lblSeason, lblSeasonDate, lblRank;
    /// The views without and with a reward.
    Engine::Ref<Engine::SceneObject> widResult, widResultAndReward;
    Engine::Ref<Engine::Button> btnClose, btnClaim;
    Engine::Ref<WidgetProduct> widReward;
    DSeasonResult result;
};
