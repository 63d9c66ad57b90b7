/*
 * Fills prize and decoration cells directly through `Init`, then checks which of their child
 * objects are active and what their labels and pictures show. Each test puts a single cell through
 * all its cases, so anything an earlier `Init` left behind would fail a later check.
 */
#include "game/shop/collections/grids/DecoList.h"
#include "game/shop/collections/grids/PrizeList.h"
#include "platform/widgets/visuals/Image.h"
#include "tests/game/purchases/PurchaseTest.h"

using namespace Engine;

namespace {

using CollectionGrids = PurchaseTest;

bool LookShown(const Component& cell, std::string_view path) {
    return cell.object().FindChild(path)->activeSelf();
}

std::string TextIn(const Component& cell, std::string_view path) {
    return cell.object().FindChild(path)->GetComponent<Label>()->shownText();
}

TEST_F(CollectionGrids, APrizeShowsOnlyOnceItsScoreIsWhollyReached) {
    auto& cell = Add<PrizeItemCol>(R"({"base": "Collections/PrizeCell"})");
    // 0.999 is the case at the edge: progress just short of 1 must still show the locked look, so
    // a check that rounds would fail here.
    const std::pair<float, bool> cases[] = {{0, false}, {0.999f, false}, {1, true}};
    for (auto [progress, earned] : cases) {
        cell.Init(AchieveHelper::AchieveStatus{.rewardId = 3, .total = 4000, .progress = progress});
        EXPECT_EQ(cell.id(), 3);
        EXPECT_EQ(cell.isUnlocked(), earned) << progress;
        EXPECT_FALSE(cell.isSelected());
        EXPECT_EQ(LookShown(cell, "widLocked"), !earned) << progress;
        EXPECT_EQ(LookShown(cell, "widNormal"), earned) << progress;
        EXPECT_FALSE(LookShown(cell, "widSelected")) << progress;
        // The name and score are read from the look that is active in this case, since each look
        // has labels of its own.
        const char* look = earned ? "widNormal" : "widLocked";
        EXPECT_EQ(TextIn(cell, std::string(look) + "/txtName"), "Gold") << progress;
        EXPECT_EQ(TextIn(cell, std::string(look) + "/txtScore"), "4000mm") << progress;
    }
    EXPECT_EQ(TextIn(cell, "widSelected/txtName"), "Gold") << "kept ready beside the normal look";
}

TEST_F(CollectionGrids, ARecycledDecoCellShowsItsOwnPicture) {
    for (int id : {1, 2, 3}) player().AddDeco(id);
    auto& cell = Add<DecoItemCol>(R"({"base": "Collections/DecoCell"})");
    const auto picture = [&] { return cell.object().FindChild("picture")->GetComponent<Image>(); };
    // The order takes the cell from a picture to none, back to that picture, on to another, and
    // then to the same one again. 0 is the cell without a decoration, where `widBare` replaces the
    // picture.
    for (int id : {2, 0, 2, 3, 3}) {
        cell.Init(id, nullptr);
        EXPECT_EQ(picture()->object().activeSelf(), id > 0) << id;
        if (id > 0) {
            EXPECT_EQ(picture()->sprite, GameData::GetDecoThumbnailSprite(id)) << id;
        }
        EXPECT_EQ(LookShown(cell, "widBare"), id == 0) << id;
    }
}

} // namespace
