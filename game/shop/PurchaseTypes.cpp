/*
 * Registers the shop's panels, buttons and widgets with the engine's type registry, one call for
 * each type. The list is written by hand, so a new type that templates should be able to use needs
 * its own line here and the include that declares it.
 */
#include "game/shop/PurchaseTypes.h"

#include "game/shop/ads/PanelAd.h"
#include "game/shop/buy/PanelStoreLoading.h"
#include "game/shop/buy/PriceLabels.h"
#include "game/shop/buy/VPanelConfirmBuy.h"
#include "game/shop/profile/PanelBook.h"
#include "game/shop/rewards/PanelRewardAttend.h"
#include "game/shop/rewards/PanelRewardBonus.h"
#include "game/shop/shops/PanelShopCoin.h"
#include "game/shop/shops/PanelShopLife.h"
#include "game/shop/shops/PanelShopTicket.h"
#include "game/shop/widgets/WidgetCoinBurst.h"
#include "game/shop/widgets/WidgetLife.h"
#include "game/shop/widgets/WidgetNoAdsPurchase.h"
#include "game/shop/widgets/WidgetNoAdsRemainTimer.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/assets/Types.h"

void RegisterPurchaseTypes() {
    using Engine::Types::Register;
    // The list is in alphabetical order, which makes a missing or doubled entry easy to spot.
    Register<ButtonNoAds>();
    // Both concrete ad dialogs are listed, but not PanelAd, which holds the behaviour they share.
    Register<PanelAdInterstitial>();
    Register<PanelAdRewardVideo>();
    Register<PanelBook>();
    Register<PanelCompleteBuy>();
    Register<PanelCompleteBuyItem>();
    Register<PanelJoinSeason>();
    Register<PanelNeedMoney>();
    Register<PanelRewardAttend>();
    Register<PanelRewardBonus>();
    Register<PanelRewardCoin>();
    Register<PanelRewardRuby>();
    Register<PanelShopCoin>();
    Register<PanelShopLife>();
    Register<PanelShopTicket>();
    Register<PanelStoreLoading>();
    Register<ToggleActive_IAP>();
    Register<VPanelCompleteBuy>();
    Register<VPanelConfirmBuy>();
    Register<VPanelNotEnough>();
    Register<VPanelRewardChest>();
    Register<WidgetCoinBurst>();
    Register<WidgetFreeCoinPurchase>();
    Register<WidgetLife>();
    Register<WidgetNoAdsPurchase>();
    Register<WidgetNoAdsRemainTimer>();
    Register<WidgetProduct>();
    // The product buttons come in two families, WidgetProductBuy and WidgetServerProductBuy, each
    // with Ad, Cash and Money forms. Each form is registered by itself, as registering the plain
    // one does not cover the others.
    Register<WidgetProductBuy>();
    Register<WidgetProductBuyAd>();
    Register<WidgetProductBuyCash>();
    Register<WidgetProductBuyMoney>();
    Register<WidgetServerProductBuy>();
    Register<WidgetServerProductBuyAd>();
    Register<WidgetServerProductBuyCash>();
    Register<WidgetServerProductBuyMoney>();
    Register<WidgetUnitProduct>();
}
