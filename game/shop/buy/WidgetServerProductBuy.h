#pragma once

#include "game/model/progress/AnalyticHelper.h"
#include "game/server/products/DProduct.h"
#include "game/shop/buy/BuyButton.h"

class WidgetProduct;
namespace Engine {
class Label;
}

/// The buy button of everything that the game server sells. It shows the server's errors itself.
///
/// A successful purchase calls `onClick`, `onResponse`, `onPurchased` and, once the complete dialog has closed,
/// `onComplete`.
class WidgetServerProductBuy : public BuyButton {
public:
    using Predicate = Engine::Delegate<bool(const DProduct&)>;
    using OnClick = Engine::Delegate<void(const DProduct&)>;
    using OnOutcome = Engine::Delegate<void(const DProduct&, bool success)>;
    using OnResponse = Engine::Delegate<void(const Engine::Json& body)>;

    void Describe(Engine::Fields& fields) override;

    void Init(DProduct product, const AnalyticHelper::Word& adLocation, OnClick onClick = nullptr,
              OnOutcome onPurchased = nullptr, OnOutcome onComplete = nullptr, OnResponse onResponse = nullptr);
    void SetProduct(DProduct product);
    void SetBuyPredicate(Predicate predicate) { canBuy = std::move(predicate); }
    const DProduct& product() const { return held; }

    bool CanBuy() const override;
    void UpdateStatus() override;

private:
    std::optional<bool> WantedEnabledState() const override;
    bool OwnerAgrees() const override { return !canBuy || canBuy(held); }
    void NotifyClick() override;
    void NotifyPurchased(bool success) override;
    void NotifyComplete(bool success) override;

    bool isHeldUp() const override;
    PanelRef OpenShortfallPanel() override;
    Engine::Async<bool> BuyProduct_Money() override { return ProcBuyProduct(); }
    Engine::Async<bool> BuyProduct_Ad() override;
    Engine::Async<bool> BuyProduct_Cash() override;
    Engine::Async<bool> ProcBuyProduct();

    Engine::Ref<WidgetProduct> widProduct;
    Engine::Ref<Engine::SceneObject> widLimit;
    Engine::Ref<Engine::Label> lblLimit;
    /// The button is enabled for as long as some are left, whether or not the player can pay.
    bool disableOnLimited = false;
    /// The shop to open when coins or lives are short.
    std::string chargePanelType;

    DProduct held;
    Predicate canBuy;
    OnClick onClick;
    OnOutcome onPurchased, onComplete;
    OnResponse onResponse;
};
