#pragma once

#include "game/screens/common/PanelBase.h"
#include "game/server/records/DSeason.h"

class WidgetProduct;
namespace Engine {
class Label;
}

/// "season_result": the player's rank in a finished season, and the reward if it earned one.
class PanelSeasonResult : public PanelBase {
public:
    /// The modes: the season that ended during the last run, and a result that was waiting.
    static constexpr int ENDED_IN_RUN = 0, WAITING = 1;

    void Describe(Engine::Fields& fields) override;

    /// Starts the fetch.
    void Init(int mode);
    void GoBack() override;

private:
    Engine::Routine FlowStart_FetchData();
    void Build();
    void OnClick_Close();
    void OnClick_Claim();

    Engine::Ref<Engine::Label> lblSeason, lblSeasonDate, lblRank;
    /// The views without and with a reward.
    Engine::Ref<Engine::SceneObject> widResult, widResultAndReward;
    Engine::Ref<Engine::Button> btnClose, btnClaim;
    Engine::Ref<WidgetProduct> widReward;
    int mode = ENDED_IN_RUN;
    DSeasonResult result;
};
