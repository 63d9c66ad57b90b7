/*
 * Gives the player a snake, draws it, and lets one button select it. Ownership is settled in
 * `Init`, so closing the dialog in another way keeps the snake and leaves the selection alone.
 * `Init` draws through the virtual `DrawSnake`, which is how `PanelNewSnakePrize` adds its second
 * picture without an `Init` of its own for that.
 */
#include "game/shop/collections/PanelNewSnake.h"

#include "framework/core/collections/ListExtension.h"
#include "game/model/GameData.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;

void PanelNewSnake::Describe(Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    ENGINE_FIELDS(fields, sprSnake, btnSelect);
}

void PanelNewSnake::Init(int id) {
    snakeId = id;
    GameData::instance().AddSnake(id);
    DrawSnake();
}

void PanelNewSnake::Init(const ProductInfo& gained) {
    const std::vector<int> lacking = SnakeColors::instance().GetBuyableSnakeIds();
    // An id of 7 is taken as it is. For 0, with snakes 3 and 5 still lacking, one of those two is
    // chosen; the test for emptiness keeps `Choice` from being given an empty list.
    Init(gained.id == 0 && !lacking.empty() ? Tavrin::ListExtension::Choice(lacking) : gained.id);
}

void PanelNewSnake::DrawSnake() {
    sprSnake->sprite = GameData::GetSnakeThumbnail(snakeId, true);
}

void PanelNewSnake::OnStart() {
    VPanelCompleteBuy::OnStart();
    btnSelect->onClick.Add({this, &PanelNewSnake::OnClick_Select});
}

void PanelNewSnake::OnClick_Select() {
    GameData::instance().SetSelectedSnake(snakeId);
    Close();
}

void PanelNewSnakePrize::Describe(Fields& fields) {
    PanelNewSnake::Describe(fields);
    ENGINE_FIELDS(fields, sprPrize, widReward);
}

void PanelNewSnakePrize::Init(int id, ChestProduct reward) {
    Init(id);
    // With an amount of 0 nothing comes along with the snake, so the widget is left as the
    // template made it.
    if (widReward && reward.amount > 0) widReward->SetInfo(reward);
}

void PanelNewSnakePrize::DrawSnake() {
    PanelNewSnake::DrawSnake();
    sprPrize->sprite = GameData::GetSnakeThumbnail(snakeId, false);
}
