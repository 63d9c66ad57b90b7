#pragma once

#include <string>
#include <vector>

#include "framework/services/store/IAPControl.h"
#include "framework/ui/sound/SoundItemInfo.h"
#include "game/server/products/ProductInfo.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}
namespace Tavrin {
class UIPanelController;
}

/// The looks and the flow of a buy button, whoever settles the price:
///
///     tap -> enough money? -> the owner agrees? -> confirmed? -> pay -> purchased -> complete dialog -> complete
///
/// Every accepted tap ends in one "complete", unless the player declines to confirm or loses the session. A dialog's
/// type may be left empty, or "UNKNOWN", to go without it.
class BuyButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The same as a tap.
    void Click();
    bool isEnabled() const;
    void SetIsEnabled(bool enabled);
    bool isInit() const { return initialized; }
    /// True while a purchase is under way.
    bool isWaitingBuy() const { return flow.running(); }
    /// True while any buy button at or under `root`, shown or not, has a purchase under way. A dialog that sells
    /// something must not close meanwhile: in the frame in which a reply arrives the server is no longer busy, but the
    /// purchase has not heard of it yet.
    static bool IsAnyWaitingBuy(const Engine::SceneObject& root);
    const StoreProductInfo& productInfo() const { return info; }

    virtual bool CanBuy() const;
    /// Brings the looks up to date with the product and the player's balances.
    virtual void UpdateStatus();

protected:
    using PanelRef = Engine::Ref<Tavrin::UIPanelController>;

    /// Shows the objects for a product that can be bought, or those for one that cannot. Answers which it is.
    virtual bool UpdateChildrenState();
    /// What the button's enabled state should be, or nothing to leave it alone.
    virtual std::optional<bool> WantedEnabledState() const;

    virtual bool OwnerAgrees() const = 0;
    virtual void NotifyClick() = 0;
    virtual void NotifyPurchased(bool success) = 0;
    virtual void NotifyComplete(bool success) = 0;

    /// While true, no tap is accepted and no payment begins.
    virtual bool isHeldUp() const { return false; }
    /// Opens the dialog for a price that is too high, and answers the one to wait for, if any.
    virtual PanelRef OpenShortfallPanel() = 0;
    virtual Engine::Async<bool> BuyProduct_Money() = 0;
    virtual Engine::Async<bool> BuyProduct_Ad() = 0;
    virtual Engine::Async<bool> BuyProduct_Cash() = 0;

    void Bind(StoreProductInfo product, std::string location);
    void Show(StoreProductInfo product);
    bool PredicateAllows() const { return !usePredicateFunc || OwnerAgrees(); }
    Engine::Async<bool> WatchVideo();
    /// Asks the store behind the waiting dialog and the touch blocker.
    Engine::Async<bool> PayInStore(Tavrin::IAPControl::Confirmation confirmation);

    static bool IsConfigured(const std::string& panelType) { return !panelType.empty() && panelType != "UNKNOWN"; }
    /// Answers none for a type that is not configured.
    static PanelRef Open(const std::string& panelType);

    std::string notEnoughPanelType;

private:
    Engine::Routine PurchaseFlow();
    Engine::Async<bool> Confirmed();
    Engine::Async<bool> Pay();
    Engine::Routine Conclude(bool success);

    Engine::Ref<Engine::Button> btnBuy;
    /// Disables the button while the product cannot be bought.
    bool useDisableState = false;
    /// The owner's predicate has a say in the looks too.
    bool usePredicateFunc = false;
    std::vector<Engine::Ref<Engine::SceneObject>> widEnabledChildren, widDisabledChildren;
    /// For a product with a price, and for one whose price is 0.
    Engine::Ref<Engine::SceneObject> widBuyNormal, widBuyFree;
    bool usePurchasedSound = false;
    Tavrin::SoundItemInfo sndPurchased;
    std::string confirmPanelType, completeFeedbackPanelType, storeWaitingPanelType;

    bool initialized = false;
    StoreProductInfo info;
    std::string adLocation;
    Engine::RoutineHandle flow;
};
