/*
 * Clicks purchase buttons, answers the dialogs that they open, and checks the reported outcomes
 * and the player's balance, which starts at 200 coins. The callbacks set up in Selling add words
 * to heard, so one string shows which were called and in what order: a success reads click,
 * response, purchased, complete, and a failed payment click, unpaid, failed. Fault spoils one
 * answer of the server on the given path. The last two tests use WidgetProductBuy, which reports
 * each outcome as a single flag.
 */
#include "game/shop/buy/StorePurchases.h"
#include "game/shop/buy/WidgetProductBuy.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "tests/game/purchases/PurchaseTest.h"

using Tavrin::IAPControl;

namespace {

const DProduct FIVE_LIVES(20102, 10, 0, {MoneyType::coin, 100}, {DReward(RewardType::LIFE, 5)});
const DProduct VIDEO_COINS(10101, 5, 0, {MoneyType::ad, 0}, {DReward(RewardType::COIN, 50)});

class ServerBuyButton : public PurchaseTest {
protected:
    WidgetServerProductBuy& Selling(const DProduct& product, const std::string& json) {
        auto& button = Add<WidgetServerProductBuy>(json);
        button.Init(
            product, "ingame", [this](const DProduct&) { heard += "click "; },
            [this](const DProduct&, bool success) { heard += success ? "purchased " : "unpaid "; },
            [this](const DProduct&, bool success) { heard += success ? "complete " : "failed "; },
            [this](const Engine::Json&) { heard += "response "; });
        return button;
    }

    WidgetServerProductBuy& SellingCoinPack() {
        DProduct pack(10102, 1, 0, {MoneyType::cash, 1}, {DReward(RewardType::COIN, 500)});
        pack.SetStoreProductInfo("coinpack_01");
        return Selling(pack, R"({"base": "Widgets/BuyCash"})");
    }

    std::string heard;
};

TEST_F(ServerBuyButton, BuysOnceAndCompletesOnlyAfterItsDialog) {
    auto& button = Selling(FIVE_LIVES, R"({"base": "Widgets/BuyMoney", "with": {"complete": "complete_buy_item"}})");
    button.Click();
    button.Click();
    ASSERT_TRUE(Opens("complete_buy_item"));
    // Clicks are ignored while a purchase or its dialog is still open, and complete is not heard
    // before the dialog closes.
    button.Click();
    EXPECT_EQ(heard, "click response purchased ");

    Answer("complete_buy_item", "btnClose");
    EXPECT_EQ(heard, "click response purchased complete ");
    EXPECT_EQ(player().GetCoin(), 100);
    EXPECT_EQ(player().GetLife(), 15);
}

TEST_F(ServerBuyButton, IsReadyAgainAfterADeclinedQuestionABusyClientAndARefusingOwner) {
    auto& button = Selling(FIVE_LIVES, R"({"base": "Widgets/BuyMoney", "with": {"confirm": "confirm_buy"}})");
    button.Click();
    Answer("confirm_buy", "btnClose");
    // Declining the question reports no outcome at all. The exchange also empties heard for the
    // next part.
    EXPECT_EQ(std::exchange(heard, ""), "click ");

    button.Click();
    // The client turns busy after the question has opened, so the purchase fails at the answer;
    // the click that follows, still in the busy time, adds nothing to heard.
    GameService::isBusy = true;
    Answer("confirm_buy", "btnYes");
    button.Click();
    GameService::isBusy = false;
    EXPECT_EQ(std::exchange(heard, ""), "click unpaid failed ");

    button.SetBuyPredicate([](const DProduct&) { return false; });
    button.Click();
    EXPECT_EQ(heard, "click unpaid failed ");
    EXPECT_FALSE(button.isWaitingBuy());
    EXPECT_EQ(player().GetCoin(), 200);
}

TEST_F(ServerBuyButton, FailsAfterAnErrorInAnyStepOfAVideoPurchase) {
    auto& button = Selling(VIDEO_COINS, R"({"base": "Widgets/BuyAd", "with": {"complete": "UNKNOWN"}})");
    for (const char* path : {"/api/ads/prepare", "/api/ads/verify", "/api/shop/coin/buy"}) {
        // One request uses up the fault, so the next round gets past this step and fails at the
        // following one, and after the loop the same button succeeds.
        Fault(path, "500");
        button.Click();
        Answer("error", "btnClose");
        EXPECT_EQ(std::exchange(heard, ""), "click unpaid failed ") << path;
    }
    EXPECT_EQ(player().GetCoin(), 200);

    button.Click();
    // With UNKNOWN as its completion dialog the purchase completes without one to answer, so the
    // test waits on the button itself.
    Frames::RunUntil([&] { return !button.isWaitingBuy(); });
    EXPECT_EQ(heard, "click response purchased complete ");
    EXPECT_EQ(player().GetCoin(), 250);
}

TEST_F(ServerBuyButton, ALimitedOfferStaysEnabledWhileSomeAreLeft) {
    // One coin below the price of 100. The button stays enabled and the click leads to the coin
    // shop; closing that reports failed without unpaid.
    player().SetCoin(99, true);
    DProduct offer = FIVE_LIVES;
    auto& button = Selling(offer, R"({"base": "Widgets/OfferMoney"})");
    EXPECT_TRUE(button.isEnabled());
    button.Click();
    Answer("shop_coin", "btnClose");
    EXPECT_EQ(heard, "click failed ");

    offer.amount = 0;
    button.SetProduct(offer);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(button.CanBuy());
    EXPECT_TRUE(Shown<Engine::Label>("soldOut"));
}

TEST_F(ServerBuyButton, AStorePurchaseWhoseReplyIsLostTwiceIsCreditedOnce) {
    auto& button = SellingCoinPack();
    Fault("/api/iap/buy", "drop-reply");
    Fault("/api/iap/buy", "drop-reply");
    button.Click();
    Answer("error", "btnClose");
    EXPECT_EQ(heard, "click response purchased complete ");
    // The replies were lost after the server had booked the purchase. 200 + 500 = 700 shows that
    // sending it again added no second 500.
    EXPECT_EQ(player().GetCoin(), 700);
    EXPECT_TRUE(IAPControl::instance().unconfirmedPurchases().empty());
}

TEST_F(ServerBuyButton, AStorePurchaseIsKeptUntilTheServerHasIt) {
    auto& button = SellingCoinPack();
    Fault("/api/iap/buy", "500");
    button.Click();
    ASSERT_TRUE(Opens("error"));
    // Set once the error dialog is open, when the first fault has been used up. Closing the dialog
    // sends the purchase again, and that request meets this fault.
    Fault("/api/iap/buy", "500");
    Answer("error", "btnClose");
    EXPECT_EQ(heard, "click unpaid failed ");
    EXPECT_TRUE(navigation().HasToastMessage());
    EXPECT_EQ(player().GetCoin(), 200);

    // Sends the kept purchase without the button: the 500 coins arrive and the list of unconfirmed
    // purchases is emptied.
    Engine::Routines::Start(StorePurchases::ResendAll());
    Frames::RunFor(0.5);
    EXPECT_EQ(player().GetCoin(), 700);
    EXPECT_TRUE(IAPControl::instance().unconfirmedPurchases().empty());
}

using LocalBuyButton = PurchaseTest;

TEST_F(LocalBuyButton, SucceedsFromTheVideoThatMakesUpThePrice) {
    auto& button = Add<WidgetProductBuy>(R"({"base": "Widgets/LocalBuyAd"})");
    std::vector<bool> outcomes;
    button.Init(ProductInfo{ProductItemType::deco, 7, 1, {MoneyType::ad, 2}}, "deco", nullptr, nullptr,
                [&](bool success) { outcomes.push_back(success); });
    for (const char* left : {"2", "1", "0"}) {
        // Two videos make up the price, so the first outcome is false and the second true. With 0
        // left to watch, a third click succeeds as well.
        EXPECT_EQ(TextOf("lblCount"), left);
        button.Click();
        Frames::RunUntil([&] { return !button.isWaitingBuy(); });
    }
    // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(outcomes, (std::vector{false, true, true}));
}

TEST_F(LocalBuyButton, SpendsCoinsOnTheDeviceUntilTheyAreShort) {
    auto& button = Add<WidgetProductBuy>(
        R"({"base": "Kit/Button", "WidgetProductBuyMoney": {"btnBuy": ".", "notEnoughPanelType": "notenough_money"}})");
    std::vector<bool> outcomes;
    button.Init(ProductInfo{ProductItemType::deco, 7, 1, {MoneyType::coin, 150}}, "deco", nullptr, nullptr,
                [&](bool success) { outcomes.push_back(success); });
    button.Click();
    button.Click();
    // The second click finds 50 coins against a price of 150, but its failure is not reported
    // until the panel has been answered.
    EXPECT_EQ(outcomes, std::vector{true});
    Answer("notenough_money", "btnOk");
    EXPECT_EQ(outcomes, (std::vector{true, false}));
    EXPECT_EQ(player().GetCoin(), 50);
}

} // namespace
