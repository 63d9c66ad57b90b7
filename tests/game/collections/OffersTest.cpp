/*
 * Opens the snake offer dialogs and shop cells directly, presses their buttons by panel and button
 * name, and checks the result on the player: snakes owned and selected, coins, and the count of
 * waits before a direct offer. The purchase test also makes the shop's replies fail, to see that
 * the offer stays open until a purchase succeeds. The last test compares a reused cell with a new
 * one.
 */
#include "game/model/catalog/SnakeColors.h"
#include "game/shop/collections/PanelNewSnake.h"
#include "game/shop/collections/PanelNewSnakeClear.h"
#include "game/shop/collections/PanelShopSnake.h"
#include "game/shop/collections/grids/ShopSnakeList.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/visuals/Image.h"
#include "tests/game/purchases/PurchaseTest.h"

using namespace Engine;

namespace {

using Offers = PurchaseTest;

TEST_F(Offers, TheCatalogHoldsAWholeCollection) {
    EXPECT_EQ(SnakeColors::instance().ids().size(), PanelShopSnake::COLLECTION_SIZE);
}

TEST_F(Offers, ASnakeWithoutAnIdIsOneThatThePlayerLacks) {
    std::vector<int> owned = SnakeColors::instance().ids();
    // With every snake but 117 owned, a product that names no id has only one possible outcome.
    std::erase(owned, 117);
    player().SetSnakes(owned);
    navigation().PushPanel<PanelNewSnake>("new_snake")->Init(ProductInfo{.type = ProductItemType::snake});
    Answer("new_snake", "btnSelect");
    EXPECT_TRUE(player().IsUnlockedSnake(117));
    EXPECT_EQ(player().GetSelectedSnake(), 117);
}

TEST_F(Offers, AnOfferShowsWhatRewardsItHasAndResetsTheWaitWhenDeclined) {
    const std::vector<DReward> all{{RewardType::SNAKE, 1, 101}, {RewardType::LIFE, 2}};
    // Takes the first 0, 1 or 2 rewards: none, the snake alone, or the snake and two lives.
    // `widReward` appears only in the last case, so a snake by itself does not bring it up.
    for (int count = 0; count <= 2; ++count) {
        // Raised again in each round, so that the zero at the end shows a reset by this very
        // dialog.
        player().IncrSnakeDirectBuyWaitCount(3);
        const DProduct offer(40201, 1, 0, {MoneyType::coin, 120}, {all.begin(), all.begin() + count});
        navigation().PushPanel<PanelNewSnakeClear>("new_snake_clear")->Init(offer, [](auto&) { ADD_FAILURE(); });
        EXPECT_EQ(TextOf("lblCoinAmount"), "120");
        EXPECT_EQ(bool(Shown<WidgetProduct>("widReward")), count == 2);
        Answer("new_snake_clear", "btnClose");
        EXPECT_EQ(player().GetSnakeDirectBuyWaitCount(), 0);
    }
}

TEST_F(Offers, AFailedPurchaseLeavesTheOfferAndASuccessHandsOnTheNext) {
    const DProduct offer(40201, 1, 0, {MoneyType::coin, 120}, {{RewardType::SNAKE, 1, 101}});
    std::optional<DProduct> next;
    const auto dialog = navigation().PushPanel<PanelNewSnakeClear>("new_snake_clear");
    dialog->Init(offer, [&](const std::optional<DProduct>& following) { next = following; });

    // Both faults are set before the first press, which must end in the error dialog with no next
    // offer handed on. The second press then goes through.
    Fault("/api/shop/snake/buy", "drop-reply");
    Fault("/api/shop/snake/buy", "drop-reply");
    Answer("new_snake_clear", "btnCoin");
    Answer("error", "btnClose");
    EXPECT_FALSE(next);

    Answer("new_snake_clear", "btnCoin");
    // The handle tests false once its panel is gone, so a successful purchase has closed the offer
    // by itself.
    EXPECT_FALSE(dialog);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->pid, 40202);
    EXPECT_TRUE(player().IsUnlockedSnake(101));
    EXPECT_EQ(player().GetCoin(), 80);
}

TEST_F(Offers, ARecycledCellKeepsNothingOfItsLastSnake) {
    const auto picturesOf = [](const Component& cell) {
        std::vector<std::string> sprites;
        for (const Image* image : cell.object().GetComponentsInChildren<Image>()) sprites.push_back(image->sprite);
        return sprites;
    };
    player().AddSnake(3);
    player().AddSnake(101);
    player().SetSelectedSnake(3);
    // Snake 101 is owned, and clearing its new mark here leaves no reason for a label, which the
    // last check relies on.
    player().ClearNewSnake(101);

    auto& recycled = Add<ShopSnakeItemCol>(R"({"base": "Collections/SnakeCell"})");
    for (int id : {4, 101, 102}) {
        // Snake 3 is owned and selected, so this first fill gives the cell the looks that could
        // linger. The second fill must then match a cell that never showed 3, both for 101, which
        // is owned, and for 4 and 102, which are not added here.
        recycled.Init(3, nullptr);
        recycled.Init(id, nullptr);
        auto& fresh = Add<ShopSnakeItemCol>(R"({"base": "Collections/SnakeCell"})");
        fresh.Init(id, nullptr);
        EXPECT_EQ(picturesOf(recycled), picturesOf(fresh)) << id;
        EXPECT_TRUE(recycled.object().GetComponentsInChildren<Label>().empty()) << "no new mark";
    }
}

} // namespace
