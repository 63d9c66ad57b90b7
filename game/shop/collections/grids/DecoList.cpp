/*
 * Lists the decorations and lets a cell put its own on or unlock it by a video. A cell holds no
 * ownership of its own: Draw reads GameData and derives the state, and that state decides which
 * parts show and what a tap does. Putting one on concerns other cells too and goes through
 * onChanged, while an unlock redraws just the one cell.
 */
#include "game/shop/collections/grids/DecoList.h"

#include <algorithm>

#include "game/model/GameData.h"
#include "game/model/catalog/SnakeDecos.h"
#include "game/shop/buy/WidgetProductBuy.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;

void DecoList::Init() {
    std::vector<int> ids = SnakeDecos::instance().ids();
    const int focus = RowsThrough(ids, GameData::instance().GetSelectedDeco());
    // The list is a copy, so the catalog stays as it is. Catalog ids 1, 2, 3 become 0, 1, 2, 3.
    ids.insert(ids.begin(), 0);
    Start(RowsOf(ids), focus);
}

void DecoItemCol::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, sprDeco, widNewMark, widBare, widHidden, widLocked, widNormal, widSelected, btnAction, btnAd,
                  unlockByAd);
}

void DecoItemCol::OnCreate() {
    btnAction->onClick.Add({this, &DecoItemCol::OnClick_Action});
    btnAd->Init(adProduct(), AnalyticHelper::RewardAdLocations::deco, nullptr, nullptr,
                {this, &DecoItemCol::OnCompleteAd});
}

ProductInfo DecoItemCol::adProduct() const {
    // A cell without a decoration yet has the id -1, which becomes 0 here.
    return {ProductItemType::deco, std::max(decoId, 0), 1, Money::DEFAULT_PRICE_AD};
}

void DecoItemCol::Init(int id, Action changed) {
    // A recycled cell that comes back with its own decoration keeps the picture it has.
    if (id != decoId)
        for (const auto& picture : sprDeco) picture->sprite = GameData::GetDecoThumbnailSprite(id);
    if (auto* bare = widBare->GetComponent<Engine::Image>()) bare->sprite = GameData::GetDecoThumbnailSprite(0);
    // The id has to be stored before the next calls, as adProduct and Draw both read it.
    decoId = id;
    onChanged = std::move(changed);
    btnAd->SetProduct(adProduct());
    btnAd->UpdateStatus();
    Draw();
}

void DecoItemCol::Draw() {
    using enum DecoState;
    const GameData& player = GameData::instance();
    if (player.IsUnlockedDeco(decoId))
        state = player.GetSelectedDeco() == decoId ? selected : normal;
    else
        state = unlockByAd ? locked : hidden;

    for (const auto& mark : widNewMark) mark->SetActive(std::ranges::count(player.GetNewDecos(), decoId) > 0);
    widHidden->SetActive(state == hidden);
    widLocked->SetActive(state == locked);
    widNormal->SetActive(state == normal);
    widSelected->SetActive(state == selected);
    btnAction->SetEnabled(state != hidden);

    // A cell that is not hidden shows either the bare mark or the pictures: id 0 the mark, id 5
    // the pictures.
    widBare->SetActive(state != hidden && decoId == 0);
    for (const auto& picture : sprDeco) picture->object().SetActive(state != hidden && decoId > 0);
}

void DecoItemCol::OnClick_Action() {
    if (state == DecoState::locked) btnAd->Click();
    if (state != DecoState::normal) return;
    GameData::instance().SetSelectedDeco(decoId);
    onChanged();
}

void DecoItemCol::OnCompleteAd(bool success) {
    if (!success) return;
    // Draw finds the decoration owned now and leaves the locked look. Nothing is put on here.
    GameData::instance().AddDeco(decoId);
    Draw();
}
