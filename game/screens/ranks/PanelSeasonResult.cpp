/*
 * Shows how the player finished a season and leads on to the reward. `Init` starts the fetch for a
 * mode, `Read` keeps the result, and `Build` picks the plain view or the one with a reward and
 * binds only that view's button. `GoBack` does the same as the visible button, so going back from
 * a reward also opens the reward dialog.
 */
#include "game/screens/ranks/PanelSeasonResult.h"

#include "framework/ui/localization/Localization2.h"
#include "game/screens/ranks/RankList.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/rewards/VPanelCompleteBuy.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void PanelSeasonResult::Describe(Fields& fields) {
    PanelFetching::Describe(fields);
    ENGINE_FIELDS(fields, lblSeason, lblSeasonDate, lblRank, widResult, widResultAndReward, btnClose, btnClaim,
                  widReward);
}

void PanelSeasonResult::Init(int mode) {
    // The mode is captured by value, so the request does not depend on this call's parameter still
    // existing.
    Fetch([mode](auto onReply, auto onFailure) { GameService::GetSeasonResult(mode, onReply, onFailure); });
}

void PanelSeasonResult::Read(const Json& body) {
    result = DSeasonResult(ReplyFields::Get(body, "result"));
}

void PanelSeasonResult::Build() {
    lblSeason->SetText(Format(Tavrin::Localization2::Get("@title.best.season.title"), result.id));
    lblSeasonDate->SetText(result.dates);
    lblRank->SetText(RankItem::RankText(result.rank));

    widResult->SetActive(!result.reward);
    widResultAndReward->SetActive(result.reward.has_value());
    if (result.reward) {
        widReward->SetInfo(result.reward->ToChestProduct());
        btnClaim->onClick.Add({this, &PanelSeasonResult::OnClick_Claim});
    } else {
        btnClose->onClick.Add({this, &PanelSeasonResult::CloseUnlessBusy});
    }
}

// While neither view is active, going back does nothing.
void PanelSeasonResult::GoBack() {
    if (widResult->activeSelf())
        CloseUnlessBusy();
    else if (widResultAndReward->activeSelf())
        OnClick_Claim();
}

void PanelSeasonResult::OnClick_Claim() {
    // Ignores presses while a request is running or this dialog is on its way out.
    if (GameService::isBusy || willDispose()) return;
    // Dereferences the optional, so this may run only when the result carries a reward.
    const ChestProduct reward = result.reward->ToChestProduct();
    const auto dialog = PushPanel<VPanelCompleteBuy>("reward_ruby");
    dialog->Init(ProductInfo{.type = reward.type, .amount = reward.amount});
    // This dialog stays open beneath the reward and closes once the reward dialog has.
    dialog->onClose.AddOnce({this, [this] { Close(); }});
}
