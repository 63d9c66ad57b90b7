/*
 * Adapts the currency shop to coins, where one free product is followed by packs sold through the
 * store. It requests its own list, ties the packs to their store ids after each reading, and shows
 * the no-ads button once the list is in. The purchase callbacks write to the purchase log and then
 * leave the work to the base shop.
 */
#include "game/shop/shops/PanelShopCoin.h"

#include "game/server/GameService.h"
#include "game/shop/buy/PurchaseLog.h"
#include "game/shop/widgets/WidgetNoAdsPurchase.h"

namespace {

constexpr int FREE_COINS_PID = 10101;
/// They follow the free product in the server's list.
constexpr const char* COIN_PACK_STORE_IDS[] = {"coinpack_01", "coinpack_02", "coinpack_03", "coinpack_04"};

} // namespace

void PanelShopCoin::Describe(Engine::Fields& fields) {
    PanelCurrencyShop::Describe(fields);
    fields.Add("btnNoAds", btnNoAds).Required();
}

void PanelShopCoin::OnAwake() {
    PanelCurrencyShop::OnAwake();
    btnNoAds->UpdateState();
    // Hidden like the base's buttons, until FlowStart_LazyInit shows it together with them.
    btnNoAds->object().SetActive(false);
}

void PanelShopCoin::RequestList(OnReply onReply, OnFailure onFailure) {
    GameService::GetCoins(onReply, onFailure);
}

void PanelShopCoin::FlowStart_LazyInit() {
    btnNoAds->object().SetActive(true);
    btnNoAds->Init();
    PanelCurrencyShop::FlowStart_LazyInit();
}

void PanelShopCoin::OnListRead() {
    // Index 0 is the free product, so the ids are shifted by one: products[1] gets coinpack_01 and
    // products[4] gets coinpack_04. Entries after that stay as the server sent them, and a list of
    // one or none is left alone.
    for (size_t i = 1; i < products.size() && i <= std::size(COIN_PACK_STORE_IDS); ++i) {
        products[i].SetUnlimited();
        products[i].SetStoreProductInfo(COIN_PACK_STORE_IDS[i - 1]);
    }
}

bool PanelShopCoin::PB_CanBuy(const DProduct& offer) {
    Engine::Log::Info(Engine::Format("  >> PB_CanBuy:: prod={0} / GameService.isBusy={1}", offer, GameService::isBusy));
    // Only the free product needs an amount left. While no call is under way, pid 10101 with
    // amount 0 is refused, but a pack with amount 0 can be bought.
    return !GameService::isBusy && (offer.pid != FREE_COINS_PID || offer.amount > 0);
}

void PanelShopCoin::PB_OnClick(const DProduct& offer) {
    PurchaseLog::Click(offer);
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION,
                                       AnalyticHelper::InGameActions::shop_coin);
}

void PanelShopCoin::PB_OnPurchased(const DProduct& offer, bool success) {
    // Logged before the base method, which returns early on failure, so failed purchases are in
    // the log too.
    PurchaseLog::Purchased(offer, success);
    PanelCurrencyShop::PB_OnPurchased(offer, success);
}

// Replaces the base version entirely: buying here neither resets the interstitial nor reports
// currency as spent.
void PanelShopCoin::ReportPurchase(const DProduct& offer) {
    AnalyticHelper::ReportBuy(offer.ToProductInfo(), AnalyticHelper::BuyLocations::ingame);
}

void PanelShopCoin::PB_OnComplete(const DProduct& offer, bool success) {
    PurchaseLog::Complete(offer, success);
    PanelCurrencyShop::PB_OnComplete(offer, success);
}
