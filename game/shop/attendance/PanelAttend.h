#pragma once

#include <vector>

#include "game/screens/common/PanelFetching.h"
#include "game/shop/attendance/AttendItemCol.h"
#include "game/shop/collections/BalanceLabels.h"

class WidgetRemainTimer;

/// "attend": the calendar of daily rewards. Asking the server for it is what grants today's, so the Claim button only
/// presents what the player already has.
class PanelAttend : public PanelFetching {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;
    void OnBeforeClosing() override;
    void Read(const Engine::Json& body) override;
    void Build() override;
    AttendItemCol::AttendState StateOf(int index) const;
    void OnClick_Claim();

    Engine::Ref<Engine::Button> btnClose, btnClaim;
    /// One of the two shows: the Claim button, or the wait for the next day.
    Engine::Ref<Engine::SceneObject> widClaim, widRemain;
    Engine::Ref<WidgetRemainTimer> widRemainTimer;
    BalanceLabels balances;
    std::vector<Engine::Ref<AttendItemCol>> items;

    /// Day 1 first.
    std::vector<std::vector<ChestProduct>> rewards;
    int currIdx = 0;
    /// The last request granted today's reward.
    bool claimed = false;
    std::vector<ChestProduct> claimedRewards;
    int remainTime = 0;
};
