/*
 * Claims the reward from the server on awaking, shows it once the reply is in, and presents it in
 * a second dialog when the player takes it. `Read` must have set `reward` before `Build` and
 * `OnClick_Claim` run, since both dereference it.
 */
#include "game/shop/collections/PanelClearAllCollection.h"

#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/rewards/VPanelCompleteBuy.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;

void PanelClearAllCollection::Describe(Fields& fields) {
    PanelFetching::Describe(fields);
    ENGINE_FIELDS(fields, widReward, btnClaim, rewardType);
    balances.Describe(fields);
}

void PanelClearAllCollection::OnAwake() {
    // Drawn before the claim is sent, so the labels keep the old balance until the reward dialog
    // closes and they are drawn again.
    balances.Refresh();
    // The reward type's number serves as the product id of the claim.
    Fetch([pid = int(rewardType)](auto onReply, auto onFailure) { GameService::ClaimReward(pid, onReply, onFailure); });
}

void PanelClearAllCollection::Read(const Json& body) {
    reward = DReward(ReplyFields::Get(body, "reward")).ToChestProduct();
}

void PanelClearAllCollection::Build() {
    btnClaim->onClick.Add({this, &PanelClearAllCollection::OnClick_Claim});
    widReward->SetInfo(*reward);
}

void PanelClearAllCollection::GoBack() {
    // Going back takes the reward instead of skipping it. Until one has arrived, or while a
    // request runs, it does nothing.
    if (reward && !GameService::isBusy) OnClick_Claim();
}

void PanelClearAllCollection::OnClick_Claim() {
    // A further click while the panel is on its way out must not present the reward again.
    if (willDispose()) return;
    const auto dialog = PushPanel<VPanelCompleteBuy>("reward_ruby");
    dialog->onClose.AddOnce({this, [this] {
                                 balances.Refresh();
                                 Close();
                             }});
    dialog->Init(ProductInfo{.type = reward->type, .amount = reward->amount});
}

void PanelClearAllCollection::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}
