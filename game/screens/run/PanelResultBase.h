#pragma once

#include <vector>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/DProduct.h"
#include "game/server/products/ProductInfo.h"
#include "game/server/records/DReqGameResult.h"

/// What the result screens of the two modes share. Once opened, it reports the run, closes it on the server and then
/// runs `ShowOutcome`, which strings the steps below together with the mode's own.
class PanelResultBase : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// The opener sets it right after the push.
    DReqGameResult gameResult;

protected:
    void OnStart() override;
    void OnBecameTopPanel() override;

    virtual void SendFinish(OnReply onReply, OnFailure onFailure) = 0;
    virtual void SendExit(OnReply onReply, OnFailure onFailure) = 0;
    /// Reads the mode's own keys of the finish reply's "extra". `reward` and `products` are known by then.
    virtual void ReadExtra(const Engine::Json& extra) = 0;
    virtual Engine::Routine ShowOutcome() = 0;

    // Steps of the outcome. Each ends at once when it has nothing to show.

    /// Ends once this screen has been on top for a moment. A step waits for it before it opens its dialog, so that
    /// the screen is seen between two dialogs rather than one card fading into the next over it.
    Engine::Wait Seen() const;

    /// Lets the player claim a reward, and then applies the queued money.
    Engine::Routine ShowClearBonus();
    Engine::Routine ShowReview();
    /// "clear_all_snake", while the reward for owning every snake is unclaimed.
    Engine::Routine ShowSnakeCollection();
    /// The last step: when the season has ended, shows its result and leaves for the title; else `ShowButtons`.
    Engine::Routine Complete();
    /// An override calls its base, which shows `btnClose`.
    virtual void ShowButtons();

    /// The way out of the screen, which also ends the outcome's steps: an interstitial if one is due, then `next`.
    /// Only the first call counts.
    void Depart(Engine::Action next);
    /// Does nothing while `RequestRun` waits: the run it asks for has been paid for.
    void DepartToTitle();
    /// Asks for another run behind the blocker, through the error dialog as often as it takes. Answers false when
    /// an error has sent the player away.
    Engine::Async<bool> RequestRun(ServerCall call);

    /// The derived panel hides and wires it.
    Engine::Ref<Engine::Button> btnClose;
    /// The derived panel decides this as it is created.
    bool showInterstitial = false;
    ChestProduct reward;
    std::vector<DProduct> products;

private:
    Engine::Routine ReportRun();
    /// Forgets the kept run once the server has judged it, paid or refused, so that nothing sends it again.
    void SendKeptFinish(OnReply onReply, OnFailure onFailure);
    void ReadFinishReply(const Engine::Json& body);
    Engine::Routine DepartThroughInterstitial(Engine::Action next);

    Engine::RoutineHandle flow;
    /// In real time.
    double topSince = 0;
    bool isRequestingRun = false;
    bool hasCollectionReward = false;
    bool departing = false;
};
