#pragma once

#include <optional>

#include "game/screens/common/PanelBase.h"
#include "game/server/products/ProductInfo.h"

class WidgetCoinBurst;

/// The base of every dialog that shows what the player has gained. Coins and rubies can count up in a burst, and the
/// dialog does not close while one is pending: a derived dialog whose template has a burst must play it.
class VPanelCompleteBuy : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void Init(const ProductInfo& gained);
    void GoBack() override { OnClick_Close(); }

protected:
    static bool IsMoney(ProductItemType type) { return type == ProductItemType::coin || type == ProductItemType::ruby; }

    void OnStart() override;
    void OnBeforeClosing() override;
    virtual void OnClick_Close();

    void SetCoinTotal(int amount);
    void ResetCoinButst(int before, int amount);
    /// Blocks touches until the burst has ended. Without a burst widget, `onFinished` runs at once.
    void PlayCoinButst(Engine::Action onFinished);

    /// The balance of the reward's currency without the reward.
    int BalanceBefore(ChestProduct reward) const;
    /// Queues the reward for the player, unless the server has credited it.
    void CreditLocally(ChestProduct reward) const;

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<WidgetCoinBurst> widCoinBurst;
    /// The server has credited the reward already.
    bool usingGameService = false;
    std::optional<ProductInfo> product;
    /// A burst is pending or playing.
    bool coinBurstEnabled = false;
};

/// "complete_buy": says that a purchase went through, and no more.
class PanelCompleteBuy : public VPanelCompleteBuy {
private:
    void OnStart() override;
};
