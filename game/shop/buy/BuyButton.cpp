/*
 * Runs a purchase from the tap to the closing notice as one coroutine, and keeps the button's
 * looks in step with its product. Click starts PurchaseFlow, which checks price and owner, asks
 * for confirmation, pays in the way the price's type calls for and ends in Conclude. Derived
 * classes supply the payments and the notices. The steps share `info`, and the `flow` handle also
 * keeps a second tap out while a purchase runs.
 */
#include "game/shop/buy/BuyButton.h"

#include <algorithm>

#include "framework/ui/sound/SoundUtil.h"
#include "game/model/GameData.h"
#include "game/shop/ads/PanelAd.h"
#include "game/shop/buy/PanelStoreLoading.h"
#include "game/shop/buy/VPanelConfirmBuy.h"
#include "game/shop/rewards/VPanelCompleteBuy.h"
#include "platform/scene/Future.h"
#include "platform/widgets/controls/Button.h"

using Engine::Async;
using Engine::Routine;
using Tavrin::UINavigationController;

void BuyButton::Describe(Engine::Fields& fields) {
    fields.Add("btnBuy", btnBuy).Required();
    ENGINE_FIELDS(fields, useDisableState, usePredicateFunc, widEnabledChildren, widDisabledChildren, widBuyNormal,
                  widBuyFree, usePurchasedSound, sndPurchased, confirmPanelType, notEnoughPanelType,
                  completeFeedbackPanelType, storeWaitingPanelType);
    fields.AddAction("Click", {this, &BuyButton::Click});
}

void BuyButton::Bind(StoreProductInfo product, std::string location) {
    adLocation = std::move(location);
    btnBuy->onClick.Add({this, &BuyButton::Click});
    Show(std::move(product));
    // Click ignores taps until this is set. Later products go through Show alone, which does not
    // add the click handler again.
    initialized = true;
}

void BuyButton::Show(StoreProductInfo product) {
    info = std::move(product);
    UpdateStatus();
}

bool BuyButton::isEnabled() const {
    return btnBuy->enabled();
}

void BuyButton::SetIsEnabled(bool enabled) {
    btnBuy->SetEnabled(enabled);
}

bool BuyButton::CanBuy() const {
    return GameData::instance().CanBuy(info.price);
}

std::optional<bool> BuyButton::WantedEnabledState() const {
    if (!useDisableState) return {};
    return CanBuy() && PredicateAllows();
}

void BuyButton::UpdateStatus() {
    // The enabled state has to be set before UpdateChildrenState, which reads it back from the
    // button.
    if (const auto enabled = WantedEnabledState()) SetIsEnabled(*enabled);
    UpdateChildrenState();
    if (!widBuyFree) return;

    const bool isFree = info.price.amount == 0;
    widBuyFree->SetActive(isFree);
    // If widBuyNormal is also among widEnabledChildren, UpdateChildrenState has already set it,
    // and only a price of 0 overrides that. So for a priced product that cannot be bought, a
    // listed widBuyNormal stays hidden, while an unlisted one is shown.
    const bool followsAvailability = std::ranges::count(widEnabledChildren, widBuyNormal) > 0;
    if (widBuyNormal && (isFree || !followsAvailability)) widBuyNormal->SetActive(!isFree);
}

bool BuyButton::UpdateChildrenState() {
    const bool buyable = WantedEnabledState() ? isEnabled() : CanBuy() && PredicateAllows();
    for (const auto& child : widEnabledChildren) child->SetActive(buyable);
    for (const auto& child : widDisabledChildren) child->SetActive(!buyable);
    return buyable;
}

bool BuyButton::IsAnyWaitingBuy(const Engine::SceneObject& root) {
    // Inactive buttons count, because a purchase outlives the hiding of its button.
    const auto buttons = root.GetComponentsInChildren<BuyButton>(/*includeInactive=*/true);
    return std::ranges::any_of(buttons, [](const BuyButton* button) { return button->isWaitingBuy(); });
}

void BuyButton::Click() {
    if (!initialized || isHeldUp() || isWaitingBuy()) return;
    // A purchase must go on while its button is hidden, as it is once an offer has been taken.
    flow = Engine::Routines::Start(this, PurchaseFlow());
}

Routine BuyButton::PurchaseFlow() {
    NotifyClick();
    if (!CanBuy()) {
        // An ad price has no shortfall dialog, so the flow goes straight to the notice.
        if (info.price.type != MoneyType::ad) co_await Tavrin::Closed(OpenShortfallPanel());
        NotifyComplete(false);
        co_return;
    }
    if (!OwnerAgrees()) {
        // A refusal by the owner is reported as a failed purchase as well, whereas a shortfall
        // reports only completion.
        NotifyPurchased(false);
        NotifyComplete(false);
        co_return;
    }
    const bool confirmed = co_await Confirmed();
    if (!confirmed) co_return;
    const bool paid = co_await Pay();
    co_await Conclude(paid);
}

Async<bool> BuyButton::Confirmed() {
    // Watching an ad needs no confirmation, nor does a button without a configured dialog.
    if (info.price.type == MoneyType::ad || !IsConfigured(confirmPanelType)) co_return true;
    const auto question = Open(confirmPanelType).As<VPanelConfirmBuy>();
    question->Init(info);
    co_return co_await Tavrin::ResultOf(question);
}

Async<bool> BuyButton::Pay() {
    // Checked again because the hold may have begun while the confirmation dialog was open. The
    // false still passes through Conclude, so the owner hears of a failed purchase.
    if (isHeldUp()) co_return false;
    if (info.price.type == MoneyType::cash) co_return co_await BuyProduct_Cash();
    if (info.price.type == MoneyType::ad) co_return co_await BuyProduct_Ad();
    co_return co_await BuyProduct_Money();
}

Routine BuyButton::Conclude(bool success) {
    // The owner may answer by putting the next offer on this button.
    const ProductInfo bought = info;
    NotifyPurchased(success);
    // The owner's callback may have destroyed this button, after which its members must not be
    // touched.
    if (!alive()) co_return;
    UpdateStatus();

    if (success && usePurchasedSound && !sndPurchased.itemId.empty()) Tavrin::SoundUtil::Play(sndPurchased);
    if (success && IsConfigured(completeFeedbackPanelType)) {
        const auto feedback = Open(completeFeedbackPanelType).As<VPanelCompleteBuy>();
        feedback->Init(bought);
        co_await Tavrin::Closed(feedback);
    }
    NotifyComplete(success);
}

Async<bool> BuyButton::WatchVideo() {
    const auto video = Open("ad_video").As<PanelAdRewardVideo>();
    video->Init(adLocation);
    return Tavrin::ResultOf(video);
}

namespace {

/// Covers the screen while the store is in front, and uncovers it however the wait ends: a button whose panel closes
/// meanwhile takes the wait with it, and the store keeps the purchase for the next report.
class StoreWait {
public:
    explicit StoreWait(Engine::Ref<PanelStoreLoading> waiting) : waiting(std::move(waiting)) {
        UINavigationController::instance()->ToggleBlockerPanel(true);
    }
    // A copy would lift the blocker a second time when destroyed.
    StoreWait(const StoreWait&) = delete;
    ~StoreWait() {
        const auto navigation = UINavigationController::instance();
        if (!navigation) return;
        navigation->ToggleBlockerPanel(false);
        if (waiting && !failed) navigation->PopPanel(waiting);
    }

    /// Leaves the panel up, saying so, until the player closes it.
    void Fail() {
        failed = true;
        if (waiting) waiting->OnFailed();
    }

private:
    Engine::Ref<PanelStoreLoading> waiting;
    bool failed = false;
};

} // namespace

Async<bool> BuyButton::PayInStore(Tavrin::IAPControl::Confirmation confirmation) {
    // Lives in the coroutine's frame, so its destructor runs on return and also when the flow is
    // dropped midway. Without a configured panel the blocker alone covers the wait.
    StoreWait wait(Open(storeWaitingPanelType).As<PanelStoreLoading>());
    Engine::Future<bool> outcome;
    Tavrin::IAPControl::instance().Purchase(info.storeProductId, outcome.setter(), confirmation);
    const bool paid = co_await outcome.Get();
    // Has to come before the return, since the destructor pops a panel that has not been marked as
    // failed.
    if (!paid) wait.Fail();
    co_return paid;
}

BuyButton::PanelRef BuyButton::Open(const std::string& panelType) {
    return IsConfigured(panelType) ? UINavigationController::instance()->PushPanel(panelType) : nullptr;
}
