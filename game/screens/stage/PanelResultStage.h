#pragma once

#include <optional>
#include <vector>

#include "game/model/progress/AnalyticNames.h"
#include "game/screens/run/PanelResultBase.h"

class WidgetDecoProgress;
class WidgetSnakeOffer;

/// "result_stage": the end of a stage run. After the dialogs that the server's reply calls for, it offers another try,
/// the next stage, or the way out.
class PanelResultStage : public PanelResultBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// `isBest` tells that a clear has set a new best time.
    void Init(DReqGameResult result, bool isBest);
    void GoBack() override;

protected:
    void OnAwake() override;
    void SendFinish(OnReply onReply, OnFailure onFailure) override;
    void SendExit(OnReply onReply, OnFailure onFailure) override;
    void ReadExtra(const Engine::Json& extra) override;
    Engine::Routine ShowOutcome() override;
    void ShowButtons() override;

private:
    void WireButtons();
    Engine::Routine ClearFlow();
    Engine::Routine FailFlow();
    Engine::Routine OfferNewDeco();
    Engine::Routine AnnounceEndless();
    Engine::Routine OfferSnake();

    void Exit();
    /// Pays for this stage again, or for the next one.
    Engine::Routine Play(AnalyticHelper::ResultActions action);

    Engine::Ref<Engine::SceneObject> widFail, widClear, widBestRecord, widNormalRecord;
    Engine::Ref<Engine::SceneObject> widFailButtons, widClearButtons, widClearButtonsWithoutNext;
    /// Shown until the server has answered.
    Engine::Ref<Engine::SceneObject> widLoading;
    Engine::Ref<WidgetDecoProgress> widDecoProgress;
    Engine::Ref<WidgetSnakeOffer> widGatcha;
    std::vector<Engine::Ref<Engine::Button>> btnRetry, btnReplay;
    Engine::Ref<Engine::Button> btnExit, btnNext, btnPurchase;

    /// The food counted toward the next decoration before and after this run, and how much that takes.
    int starOld = 0, starNew = 0, starLimit = 0;
    bool hasBuyableDeco = false;
    /// The product of the decoration that this run has earned; 0 for none.
    int decoPid = 0;
    /// The next snake on sale. It has at least one reward.
    std::optional<DProduct> snakeProd;
    bool endlessUnlocked = false;
};
