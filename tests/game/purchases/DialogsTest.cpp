/*
 * Drives the reward, ad, life and no-ads interface through its panels, on top of the signed-in
 * player that PurchaseTest prepares. The tests push a panel or add a widget, run frames so that
 * animations and replies can happen, and then compare what is shown with the player's data. The
 * fixture names are aliases of PurchaseTest, so the groups share its helpers. Shown and TextOf
 * search only the top panel, so a dialog must be on top before its labels are read.
 */
#include "framework/services/ads/AdServiceMobile.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "game/shop/rewards/PanelRewardAttend.h"
#include "game/shop/rewards/PanelRewardBonus.h"
#include "game/shop/widgets/StoreSwitch.h"
#include "game/shop/widgets/WidgetLife.h"
#include "game/shop/widgets/WidgetNoAdsPurchase.h"
#include "platform/base/WallClock.h"
#include "platform/services/ads/LocalAdNetwork.h"
#include "tests/game/purchases/PurchaseTest.h"

using Engine::Button;

namespace {

using RewardDialog = PurchaseTest;

TEST_F(RewardDialog, CountsUpToTheBalanceAndCannotBeLeftMeanwhile) {
    for (const char* type : {"reward_coin", "complete_buy_item", "reward_chest", "reward_attend"}) {
        SCOPED_TRACE(type);
        const auto dialog = navigation().PushPanel<VPanelCompleteBuy>(type);
        // The 120 coins are already part of the balance of 200, so the label starts at 200 - 120 =
        // 80 and counts up to 200.
        dialog->Init({ProductItemType::coin, 0, 120, {}});
        ASSERT_TRUE(Opens(type));
        EXPECT_EQ(TextOf("lblCoin"), "80");
        dialog->GoBack();
        EXPECT_FALSE(dialog->isClosing());

        ASSERT_TRUE(Frames::RunUntil([] { return bool(Shown<Button>("btnClose")); }, 4));
        EXPECT_EQ(TextOf("lblCoin"), "200");
        EXPECT_FALSE(navigation().isOpenedBlocker());
        Answer(type, "btnClose");
        EXPECT_FALSE(dialog);
        EXPECT_EQ(player().GetCoin(), 200);
    }
}

TEST_F(RewardDialog, CreditsWhatTheServerHasNot) {
    for (const ChestProduct reward : {ChestProduct{ProductItemType::coin, 30}, {ProductItemType::tket, 2}}) {
        // With usingGameService off, the panel adds the reward to the player's data itself: 200 +
        // 30 = 230 coins.
        auto& dialog = Add<PanelReward>(
            R"({"base": "Panels/CompleteBuyItem", "PanelCompleteBuyItem": {"usingGameService": false}})");
        dialog.Init(reward);
        Frames::RunFor(4);
        dialog.GoBack();
        EXPECT_TRUE(dialog.isClosing());
    }
    EXPECT_EQ(player().GetCoin(), 230);
    EXPECT_EQ(player().GetItemTket(), 5);
}

TEST_F(RewardDialog, AttendanceScalesItsRewardsAndCountsOnlyCoins) {
    const auto week = navigation().PushPanel<PanelRewardAttend>("reward_attend");
    // The factor of 2 turns 30 coins into +60, and the balance label starts at 200 - 60 = 140. The
    // rubies have no part in it.
    week->Init({{ProductItemType::coin, 30}, {ProductItemType::ruby, 5}}, 2);
    EXPECT_EQ(TextOf("lblReward"), "+60");
    EXPECT_EQ(TextOf("lblCoin"), "140");
    EXPECT_FALSE(Shown<Engine::Widget>("third"));
    Answer("reward_attend", "btnClose");

    navigation().PushPanel<PanelRewardAttend>("reward_attend")->Init({{ProductItemType::ruby, 3}}, 1);
    EXPECT_TRUE(Shown<Button>("btnClose"));
    EXPECT_FALSE(Shown<Engine::Label>("lblCoin"));
}

TEST_F(RewardDialog, ABonusIsCreditedBeforeItIsClaimed) {
    const auto bonus = navigation().PushPanel<PanelRewardBonus>("reward_bonus");
    bonus->Init(40);
    // The data holds the 40 coins as soon as Init returns, while the label keeps 200 until the
    // claim.
    EXPECT_EQ(player().GetCoin(), 240);
    EXPECT_EQ(TextOf("txtCoin"), "200");
    Answer("reward_bonus", "btnClaim");
    ASSERT_TRUE(Frames::RunUntil([&] { return bonus->isClosing(); }));
    EXPECT_EQ(TextOf("txtCoin"), "240");
}

using AdDialog = PurchaseTest;

TEST_F(AdDialog, ASlowAdCanBeGivenUpOrTimesOut) {
    // Stalled loads neither succeed nor fail, so a dialog ends only by the player's hand or by its
    // own time limit.
    Engine::AdNetwork::Install<Engine::LocalAdNetwork>().loads.SetMode(Engine::Responder::Mode::Stall);
    Tavrin::AdControl::instance().Init(std::make_shared<Tavrin::AdServiceMobile>(),
                                       {{"INTERSTITIAL", "a"}, {"VIDEO", "b"}});
    Frames::RunFor(0.2);
    std::vector<bool> results;
    const auto keep = [&](bool result) { results.push_back(result); };

    navigation().PushPanel("ad_video")->onClose.AddForResult(keep);
    ASSERT_TRUE(Opens("ad_video"));
    // Going back does not close the dialog, and the cancel button is not there yet; Answer waits
    // until it appears.
    navigation().topPanel()->GoBack();
    EXPECT_TRUE(G::isOpenedAds);
    EXPECT_FALSE(Shown<Button>("btnCancel"));
    Answer("ad_video", "btnCancel");
    EXPECT_FALSE(G::isOpenedAds);

    const auto interstitial = navigation().PushPanel("ad_interstitial");
    interstitial->onClose.AddForResult(keep);
    ASSERT_TRUE(Frames::RunUntil([&] { return interstitial->isClosing(); }, 7));
    EXPECT_TRUE(Shown<Engine::Label>("widFailed"));
    Frames::RunFor(0.5);
    EXPECT_EQ(results, (std::vector{false, false}));
}

TEST_F(AdDialog, TornDownItLetsTheGameGoOn) {
    for (const char* type : {"ad_interstitial", "store_loading"}) {
        const auto dialog = navigation().PushPanel(type);
        // The push itself raises the flag, before a frame has run. A panel popped from outside
        // must lower it too, or the game would go on as if an ad covered it.
        EXPECT_TRUE(G::isOpenedAds) << type;
        navigation().PopPanel(dialog);
        Frames::Run();
        EXPECT_FALSE(G::isOpenedAds) << type;
    }
}

using LifeTimer = PurchaseTest;

TEST_F(LifeTimer, CountsDownAndAsksAgainAfterAFailedPing) {
    Add<WidgetLife>(R"({"base": "Widgets/LifeTimer"})");
    Frames::Run();
    EXPECT_EQ(TextOf("widMax"), "Full");

    GameService::UseItem(int(RewardType::LIFE), nullptr, nullptr);
    Frames::RunFor(0.2);
    EXPECT_EQ(TextOf("lblRemainTime"), "05:01");

    // The countdown of 301 seconds is over within these 305, but the ping fails and the player
    // stays at 9 lives. The widget asks again within the next 35 seconds, and that answer brings
    // the tenth.
    Fault("/api/ping", "500");
    Engine::WallClock::Advance(std::chrono::seconds(300));
    Frames::RunFor(305, 0.25);
    EXPECT_EQ(player().GetLife(), 9);
    Frames::RunFor(35, 0.25);
    EXPECT_EQ(player().GetLife(), 10);
    EXPECT_EQ(TextOf("widMax"), "Full");
}

using NoAdsWidgets = PurchaseTest;

TEST_F(NoAdsWidgets, TheBadgeShowsTheLargestUnitUntilTheTimeIsUp) {
    // 125 seconds are 2 minutes and 5 seconds, of which only the larger unit is shown. After 120
    // seconds the 5 that remain are shown as seconds.
    GameService::ParseResponse({{"noads", {{"purchased", 1}, {"remainTime", 125}}}});
    Add<WidgetNoAdsPurchase>(R"({"base": "Widgets/NoAds"})").Init();
    EXPECT_FALSE(Shown<Button>("btnPurchase"));
    EXPECT_EQ(TextOf("lblRemainTime"), "2m");
    Frames::RunFor(120, 0.25);
    EXPECT_EQ(TextOf("lblRemainTime"), "5s");
    Frames::RunFor(5, 0.25);
    EXPECT_FALSE(Shown<Engine::Label>("lblRemainTime"));
}

TEST_F(NoAdsWidgets, EveryOfferGoesOnceNoAdsIsOwnedWhereverItWasBoughtAndIsNotSoldAgain) {
    const auto offers = [](const WidgetNoAdsPurchase& widget) {
        // The true includes inactive objects in the search; without it a hidden offer would not be
        // found, and the null result would be dereferenced.
        return widget.object().GetComponentInChildren<WidgetServerProductBuy>(true)->object().activeSelf();
    };
    auto& title = Add<WidgetNoAdsPurchase>(R"({"base": "Widgets/NoAds"})");
    auto& shop = Add<WidgetNoAdsPurchase>(R"({"base": "Widgets/NoAds"})");
    title.Init();
    shop.Init();
    ASSERT_TRUE(offers(title));

    shop.object().GetComponentInChildren<WidgetServerProductBuy>()->Click();
    Answer("complete_buy", "btnClose");
    EXPECT_FALSE(offers(shop));
    EXPECT_FALSE(offers(title));

    // Even a button that is still shown sells nothing once no-ads is owned.
    auto& stale = *title.object().GetComponentInChildren<WidgetServerProductBuy>(true);
    stale.object().SetActive(true);
    stale.Click();
    Frames::RunFor(1);
    EXPECT_EQ(navigation().topPanelType(), "STATIC");
    EXPECT_FALSE(stale.isWaitingBuy());

    GameService::ParseResponse({{"noads", {{"purchased", 0}, {"remainTime", 0}}}});
    EXPECT_TRUE(offers(shop));
    // Purchased with no time remaining still counts as owned, so a remainTime of 0 does not bring
    // the offer back.
    GameService::ParseResponse({{"noads", {{"purchased", 1}, {"remainTime", 0}}}});
    EXPECT_FALSE(offers(title));
}

TEST_F(NoAdsWidgets, TheButtonIsInOnlyWhileThereAreAds) {
    // The tween takes 0.2 seconds, so after 0.5 the button rests at one of its ends: x = 0 while
    // there are ads, x = 300 once they are bought off.
    const auto& button = Add<ButtonNoAds>(R"({"ButtonNoAds": {"dataTypeKey": "NO_ADS", "reversed": true},
                                              "PositionTweener": {"from": [300, 0], "to": [0, 0], "duration": 0.2}})");
    Frames::RunFor(0.5);
    EXPECT_EQ(button.object().localPosition().x, 0);
    player().SetPurchasedNoAds();
    Frames::RunFor(0.5);
    EXPECT_EQ(button.object().localPosition().x, 300);
}

} // namespace
