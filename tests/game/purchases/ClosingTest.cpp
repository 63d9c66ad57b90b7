#include "backend/Staging.h"
#include "game/model/Game.h"
#include "game/shop/collections/PanelNewDeco.h"
#include "game/shop/shops/PanelShopLife.h"
#include "platform/scene/Input.h"
#include "platform/widgets/WidgetRoot.h"
#include "tests/game/purchases/PurchaseTest.h"

using Engine::Button;

namespace {

/// A player who taps a dialog's close button in the frame in which the server's answer to a purchase arrives: the
/// client is no longer busy then, but the purchase has not yet heard of its answer.
class ClosingAsTheReplyLands : public PurchaseTest {
protected:
    void Stage(Engine::Json changes) {
        Backend::Staging::Change(program.embeddedServer()->server(), "0123456789abcdef0123456789abcdef",
                                 std::move(changes));
    }

    /// Through real hit testing; the touch is read in the next frame, after the replies that have come.
    static void Press(const std::string& name) {
        const Engine::Ref<Button> button = Shown<Button>(name);
        ASSERT_TRUE(button) << name;
        const Engine::SceneObject& object = button->object();
        const Engine::Vec2 pixel = object.GetComponentInParent<Engine::WidgetRoot>()->WorldToScreen(object.position());
        Engine::Input::Post({Engine::InputEvent::Type::TouchDown, pixel});
        Engine::Input::Post({Engine::InputEvent::Type::TouchUp, pixel});
    }

    /// Presses the button in every frame in which a reply lands, until `done`.
    static void PressAsRepliesLand(const std::string& name, const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
            if (GameService::isBusy && Shown<Button>(name)) Press(name);
            Frames::Run();
        }
    }
};

TEST_F(ClosingAsTheReplyLands, APaidContinueIsUsed) {
    Stage({{"cleared", 2}});
    GameService::GameStart(3, nullptr, nullptr);
    Frames::RunFor(0.2);
    Game::continueCount = 0;
    std::optional<bool> continued;
    navigation().PushPanel("continue")->onClose.AddForResult([&](bool result) { continued = result; });
    ASSERT_TRUE(Frames::RunUntil([] { return bool(Shown<Button>("btnContinueCoin")); }));
    Frames::RunFor(1);

    Shown<Button>("btnContinueCoin")->OnClick();
    ASSERT_TRUE(GameService::isBusy);
    PressAsRepliesLand("btnClose", [&] { return continued.has_value(); });

    EXPECT_EQ(continued, true);
    EXPECT_EQ(Game::continueCount, 1);
    EXPECT_EQ(player().GetCoin(), 150);
}

TEST_F(ClosingAsTheReplyLands, ADecorationPaidForByAVideoIsWorn) {
    Stage({{"decoFood", 20}});
    const auto offer = navigation().PushPanel<PanelNewDeco>("new_deco");
    offer->Init(40301, /*wear=*/true);
    ASSERT_TRUE(Opens("new_deco"));
    Answer("new_deco", "btnPurchase");

    // The video is the payment; every answer after it must reach the dialog.
    ASSERT_TRUE(Opens("ad_video"));
    ASSERT_TRUE(Frames::RunUntil([] { return navigation().topPanelType() == "new_deco"; }));
    PressAsRepliesLand("btnNo", [&] { return !offer || offer->isClosing(); });

    EXPECT_TRUE(player().IsUnlockedDeco(1));
    EXPECT_EQ(player().GetSelectedDeco(), 1);
}

TEST_F(ClosingAsTheReplyLands, AShopShowsWhatWasBoughtBeforeItCloses) {
    const auto shop = navigation().PushPanel<PanelShopLife>("shop_life");
    shop->Init(/*closeAfterPurchase=*/false);
    ASSERT_TRUE(Opens("shop_life"));
    ASSERT_TRUE(Frames::RunUntil([] { return bool(Shown<Button>("btnBuy")); }));

    for (Button* buy : navigation().topPanel()->object().GetComponentsInChildren<Button>())
        if (buy->object().name == "btnBuy" && buy->object().parent()->name == "offerCoins") buy->OnClick();
    ASSERT_TRUE(GameService::isBusy);
    PressAsRepliesLand("btnClose", [] { return navigation().topPanelType() != "shop_life"; });

    EXPECT_TRUE(Opens("complete_buy_item"));
    EXPECT_TRUE(shop);
    EXPECT_FALSE(shop->isClosing());
    EXPECT_EQ(player().GetLife(), 15);
}

} // namespace
