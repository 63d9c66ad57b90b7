/*
 * Offers one decoration through a server buy button whose price is a video. `Init` has to come
 * before `OnStart`, which builds the offer from `decoId`. After a purchase, `PB_OnResponse`
 * records the decoration first and `PB_OnComplete` closes the panel later. The "No" button, the
 * back action and the close button all ask `CanClose`.
 */
#include "game/shop/collections/PanelNewDeco.h"

#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/buy/WidgetServerProductBuy.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Image.h"

using namespace Engine;

void PanelNewDeco::Describe(Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    ENGINE_FIELDS(fields, sprDeco, btnNo, btnPurchase);
}

void PanelNewDeco::Init(int id, bool wear) {
    decoId = id;
    autoSelect = wear;
    sprDeco->sprite = GameData::GetDecoThumbnailSprite(id);
}

void PanelNewDeco::OnStart() {
    VPanelCompleteBuy::OnStart();
    btnNo->onClick.Add({this, &PanelNewDeco::OnClick_No});
    // The offer is put together here and not fetched; only the id differs from one decoration to
    // the next.
    const DProduct offer(decoId, 1, 9999, Money::DEFAULT_PRICE_AD, {DReward(RewardType::DECO, 1)});
    btnPurchase->Init(offer, AnalyticHelper::RewardAdLocations::deco_get, nullptr, nullptr,
                      {this, &PanelNewDeco::PB_OnComplete}, {this, &PanelNewDeco::PB_OnResponse});
}

void PanelNewDeco::PB_OnResponse(const Json& body) {
    const std::vector<DReward> rewards = DReward::ParseRewards(ReplyFields::Get(body, "rewards"));
    if (rewards.empty()) return;
    // The id comes from the first reward in the reply and not from `decoId`, so the player gets
    // what the server granted. A reply without rewards adds and selects nothing.
    GameData::instance().AddDeco(rewards.front().info);
    if (autoSelect) GameData::instance().SetSelectedDeco(rewards.front().info);
}

void PanelNewDeco::PB_OnComplete(const DProduct& bought, bool success) {
    if (!success) return;
    // Set only if a video paid for the decoration; any other price leaves the flag as it was.
    if (bought.cost.type == MoneyType::ad) Game::passInterstitial = true;
    Close(true);
}

bool PanelNewDeco::CanClose() const {
    // After the video, "No" must not cost the player the decoration that it earned.
    return !GameService::isBusy && !btnPurchase->isWaitingBuy();
}

void PanelNewDeco::OnClick_No() {
    if (CanClose()) Close();
}

void PanelNewDeco::OnClick_Close() {
    if (CanClose()) VPanelCompleteBuy::OnClick_Close();
}
