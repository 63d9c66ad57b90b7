/*
 * Lists the catalog's snakes and lets the player choose among the owned ones. A cell splits its
 * drawing in two: UpdateState follows ownership and selection on each Init, while UpdatePictures,
 * which picks a random angle, runs just when the cell gets another snake. A choice is written to
 * GameData and reaches the cells through onChanged.
 */
#include "game/shop/collections/grids/ShopSnakeList.h"

#include <algorithm>

#include "framework/core/math/MathUtil.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/catalog/SnakeColors.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tweeners/ValueTweeners.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;

void ShopSnakeList::Init() {
    Start(RowsOf(SnakeColors::instance().ids()), FocusIndexOf(GameData::instance().GetSelectedSnake()));
}

void ShopSnakeList::OnAddedNewSnake() {
    UpdateAllItem();
    const std::vector<int>& unseen = GameData::instance().GetNewSnakes();
    // With no unseen snake the cells are redrawn, but the list stays where the player has scrolled
    // it.
    if (unseen.empty()) return;
    // A direct focus takes the first rows to be in sight already.
    ResetPosition();
    FocusItem(FocusIndexOf(unseen.back()));
}

int ShopSnakeList::FocusIndexOf(int snakeId) const {
    return RowsThrough(SnakeColors::instance().ids(), snakeId);
}

void ShopSnakeItemCol::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, texSnakeLocked, texSnakeUnlocked, sprPrize, widNewMark, widLocked, widNormal, widSelected,
                  tweenSelected, btnAction);
}

void ShopSnakeItemCol::OnCreate() {
    btnAction->onClick.Add({this, &ShopSnakeItemCol::OnClick_Action});
}

void ShopSnakeItemCol::Init(int id, Action changed) {
    // The exchange stores the new id and compares the old one. A new cell holds -1, so its first
    // snake always gets pictures.
    const bool sameSnake = std::exchange(snakeId, id) == id;
    onChanged = std::move(changed);
    // This must come before UpdatePictures, which reads isUnlocked.
    UpdateState();
    if (!sameSnake) UpdatePictures();
}

void ShopSnakeItemCol::UpdateState() {
    const GameData& player = GameData::instance();
    isUnlocked = player.IsUnlockedSnake(snakeId);
    isSelected = isUnlocked && player.GetSelectedSnake() == snakeId;
    const bool isNew = isUnlocked && std::ranges::count(player.GetNewSnakes(), snakeId) > 0;
    // Snake ids double as prize ids here. With a prizeCount of 10, an owned snake 10 has a medal
    // and snake 11 has none.
    const bool hasMedal = isUnlocked && snakeId >= 1 && snakeId <= GameSettings::instance().prizeCount;

    for (const auto& mark : widNewMark) mark->SetActive(isNew);
    for (const auto& medal : sprPrize) {
        if (hasMedal) medal->sprite = GameData::GetPrizeSprite(snakeId);
        medal->object().SetActive(hasMedal);
    }
    // The normal look takes over the angle that the turning one has reached, so the snake does not
    // jump when the looks change.
    if (isUnlocked && !isSelected)
        for (const auto& picture : texSnakeUnlocked)
            picture->object().SetLocalRotation(tweenSelected->object().localRotation());

    widLocked->SetActive(!isUnlocked);
    widNormal->SetActive(isUnlocked && !isSelected);
    widSelected->SetActive(isSelected);
    // The button of a locked snake stays enabled, and OnClick_Action ignores the tap.
    btnAction->SetEnabled(!isSelected);
}

void ShopSnakeItemCol::UpdatePictures() {
    // A prize snake that is still locked stands upright and does not turn. Others start at a
    // random multiple of ten degrees.
    const bool showsMedal = GameData::IsPrizeSnake(snakeId) && !isUnlocked;
    const float angle = showsMedal ? 0 : float(Tavrin::MathUtil::RandomRange(0, 36) * 10);
    const auto draw = [&](const std::vector<Ref<Image>>& pictures, bool owned) {
        for (const auto& picture : pictures) {
            picture->sprite = GameData::GetSnakeThumbnail(snakeId, owned);
            picture->object().SetLocalEulerAngles({0, 0, angle});
        }
    };
    draw(texSnakeUnlocked, true);
    draw(texSnakeLocked, isUnlocked);
    tweenSelected->SetEnabled(!showsMedal);
    // The tweener starts from the angle of the pictures: 90 degrees is a progress of 0.25.
    tweenSelected->SetProgress(angle / 360);
}

void ShopSnakeItemCol::OnClick_Action() {
    if (!isUnlocked || isSelected) return;
    GameData::instance().SetSelectedSnake(snakeId);
    // The cell does not redraw itself. Its new look, and that of the snake chosen before, depend
    // on this call.
    onChanged();
}
