#include "game/model/Game.h"
#include "game/shop/shops/PanelShopCoin.h"
#include "game/shop/shops/PanelShopLife.h"
#include "tests/game/purchases/PurchaseTest.h"

namespace {

class Shops : public PurchaseTest {
protected:
    /// Opens the shop as a charge panel, or as the title does, and waits until it is built.
    template <class Shop>
    Engine::Ref<Shop> OpenShop(const std::string& type, bool closeAfterPurchase) {
        const auto shop = navigation().PushPanel<Shop>(type);
        shop->Init(closeAfterPurchase);
        EXPECT_TRUE(Opens(type));
        EXPECT_TRUE(Frames::RunUntil([] { return bool(Shown<Engine::Button>("btnBuy")); }));
        return shop;
    }

    /// Taps the buy button of that offer and closes the dialog that tells of the purchase.
    static void Buy(const std::string& offer) {
        for (auto* button : navigation().topPanel()->object().GetComponentsInChildren<Engine::Button>())
            if (button->object().name == "btnBuy" && button->object().parent()->name == offer) button->OnClick();
        Answer("complete_buy_item", "btnClose");
    }
};

TEST_F(Shops, AVideoPurchaseRestartsTheAdPacingAndSkipsTheNextInterstitial) {
    player().ResetInterstitial(3);
    const auto shop = OpenShop<PanelShopLife>("shop_life", false);
    Game::passInterstitial = false;

    Buy("offerCoins");
    EXPECT_FALSE(Game::passInterstitial);
    EXPECT_EQ(player().GetInterstitialCount(), 3);

    Buy("offerAd");
    EXPECT_TRUE(Game::passInterstitial);
    EXPECT_EQ(player().GetInterstitialCount(), 0);
    EXPECT_TRUE(shop) << "opened from the title, the shop stays";
    EXPECT_EQ(player().GetLife(), 18);
}

TEST_F(Shops, AsAChargePanelTheShopStepsAsideAfterAPurchase) {
    const auto shop = OpenShop<PanelShopLife>("shop_life", true);
    Buy("offerCoins");
    EXPECT_FALSE(shop);
    EXPECT_EQ(player().GetLife(), 15);
}

} // namespace
