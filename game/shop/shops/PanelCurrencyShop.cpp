/*
 * Builds a shop from a product list that it fetches from the server, and keeps it in step with
 * purchases. Init starts a routine that requests and reads the list, waits for the dialog to open
 * and then fills the buttons. Afterwards the buttons call back through the PB_ methods: a reply
 * replaces `products`, and a successful purchase hands the new entries to the buttons. Derived
 * shops change single steps by overriding the virtual methods.
 */
#include "game/shop/shops/PanelCurrencyShop.h"

#include "game/model/GameData.h"
#include "game/screens/common/WidgetRemainTimer.h"
#include "game/server/ReplyFields.h"
#include "game/shop/buy/StorePurchases.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "platform/scene/Time.h"

void PanelCurrencyShop::Describe(Engine::Fields& fields) {
    VPanelNotEnough::Describe(fields);
    ENGINE_FIELDS(fields, btnPurchase, widRemainTimer, widLoading);
}

void PanelCurrencyShop::OnAwake() {
    // Everything stays hidden until FlowStart_LazyInit knows how many products there are.
    for (const auto& button : btnPurchase) button->object().SetActive(false);
    if (widRemainTimer) widRemainTimer->object().SetActive(false);
}

void PanelCurrencyShop::Init(bool closeAfter) {
    // Set ahead of the fetch, so a later Init can still change the closing behaviour although the
    // list is not requested again.
    closeAfterPurchase = closeAfter;
    FlowStart_FetchData();
}

void PanelCurrencyShop::Init(const ProductInfo& missing) {
    VPanelNotEnough::Init(missing);
    Init(true);
}

void PanelCurrencyShop::OnClick_Close() {
    // What has been paid for is shown before the shop goes.
    if (!GameService::isBusy && !BuyButton::IsAnyWaitingBuy(object())) Close();
}

void PanelCurrencyShop::FlowStart_FetchData() {
    // The exchange returns the old value, so only the first call starts the routine. The flag is
    // not lowered again, even if the request brings no body.
    if (!std::exchange(listRequested, true)) Engine::Routines::Start(this, FlowStart());
}

Engine::Routine PanelCurrencyShop::FlowStart() {
    // Awaited first, so the list is not requested until the resending of earlier purchases has
    // ended.
    co_await StorePurchases::ResendAll();
    // RequestList is virtual, so a derived shop's own request is the one that runs.
    const ServerCall call(this, &PanelCurrencyShop::RequestList);
    const auto body = co_await Request(call);
    if (!body) co_return;
    ReadList(*body);
    // The list may arrive before the dialog has opened; the buttons are set up only when both have
    // happened.
    co_await WaitStartAsync();
    FlowStart_LazyInit();
    FlowStart_Complete();
}

void PanelCurrencyShop::RequestList(OnReply onReply, OnFailure onFailure) {
    GameService::GetItems(ProductItemTypeExtension::ToRewardType(currency), onReply, onFailure);
}

void PanelCurrencyShop::ReadList(const Engine::Json& body) {
    const Engine::Json& list = ReplyFields::Get(body, "list");
    remainTime = ReplyFields::Int(list, "remainTime");
    products = DProduct::ParseProducts(ReplyFields::Get(list, "items"));
    // Parsing replaces the whole vector and with it any earlier adjustment, so the hook has to run
    // after each reading.
    OnListRead();
}

void PanelCurrencyShop::FlowStart_LazyInit() {
    if (widLoading) widLoading->SetActive(false);
    RefreshCountdown();
    // The shorter of the two lists decides. With five buttons and three products the last two
    // buttons stay hidden; with three buttons and five products the last two products are not
    // shown.
    for (size_t i = 0; i < std::min(btnPurchase.size(), products.size()); ++i) {
        WidgetServerProductBuy& button = *btnPurchase[i];
        button.object().SetActive(true);
        button.SetBuyPredicate({this, &PanelCurrencyShop::PB_CanBuy});
        button.Init(products[i], AnalyticHelper::RewardAdLocations::ingame, {this, &PanelCurrencyShop::PB_OnClick},
                    {this, &PanelCurrencyShop::PB_OnPurchased}, {this, &PanelCurrencyShop::PB_OnComplete},
                    {this, &PanelCurrencyShop::PB_OnResponse});
    }
}

void PanelCurrencyShop::RefreshCountdown() {
    if (!widRemainTimer) return;
    widRemainTimer->object().SetActive(remainTime > 0);
    widRemainTimer->SetRemainTime(remainTime, float(Engine::Time::realNow()));
}

void PanelCurrencyShop::RefreshButtons() {
    for (size_t i = 0; i < std::min(btnPurchase.size(), products.size()); ++i) btnPurchase[i]->SetProduct(products[i]);
}

bool PanelCurrencyShop::PB_CanBuy(const DProduct& offer) {
    return !GameService::isBusy && offer.amount > 0;
}

void PanelCurrencyShop::PB_OnResponse(const Engine::Json& body) {
    // This only renews `products` and the countdown. The buttons get the new entries from
    // RefreshButtons, once the purchase is reported as successful.
    ReadList(body);
    RefreshCountdown();
}

void PanelCurrencyShop::PB_OnPurchased(const DProduct& offer, bool success) {
    if (!success) return;
    ReportPurchase(offer);
    RefreshButtons();
}

void PanelCurrencyShop::ReportPurchase(const DProduct& offer) {
    const Money cost = offer.cost;
    // Three cases: an ad resets the interstitial, cash is reported as a buy alone, and any other
    // currency is also reported as spent.
    if (cost.type == MoneyType::ad)
        GameData::instance().ResetInterstitial(0);
    else if (cost.type != MoneyType::cash)
        AnalyticHelper::ReportUse({MoneyTypeExtension::ToProductItemType(cost.type), 0, cost.amount, {}});
    AnalyticHelper::ReportBuy(offer.ToProductInfo(), AnalyticHelper::BuyLocations::ingame);
}

void PanelCurrencyShop::PB_OnComplete(const DProduct& offer, bool success) {
    if (!success) return;
    RefreshButtons();
    if (offer.cost.type == MoneyType::ad) Game::passInterstitial = true;
    // Goes straight to Close, past the busy and waiting checks that OnClick_Close makes.
    if (closeAfterPurchase) Close(true);
}
