/*
 * Requests the attendance calendar, draws it and presents the reward when the reply carries a
 * grant. OnAwake starts the request, Read turns the reply into fields, and Build draws from those
 * fields, so it needs Read to have run. Closing the reward dialog closes this panel too, and
 * queued rewards are applied just before it closes.
 */
#include "game/shop/attendance/PanelAttend.h"

#include "framework/services/achievements/AchieveControl.h"
#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/common/WidgetRemainTimer.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/shop/rewards/PanelRewardAttend.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;

namespace {

std::vector<ChestProduct> ReadChestProducts(const Json& list) {
    std::vector<ChestProduct> products;
    for (const DReward& reward : DReward::ParseRewards(list)) products.push_back(reward.ToChestProduct());
    return products;
}

} // namespace

void PanelAttend::Describe(Fields& fields) {
    PanelFetching::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, widClaim, btnClaim, widRemain, widRemainTimer, items);
    balances.Describe(fields);
}

void PanelAttend::OnAwake() {
    balances.Refresh();
    btnClose->onClick.Add({this, [this] { Close(); }});
    // The kept reply ages by a clock that stands still while the machine sleeps.
    if (GameService::hasAttendReward) GameService::ClearCache(GameService::API_EP_ATTEND);
    Fetch(GameService::GetAttend);
}

void PanelAttend::Read(const Json& body) {
    // Days are appended below, so leftovers of an earlier reply would shift every index.
    rewards.clear();
    for (const Json& day : ReplyFields::Get(body, "list")) rewards.push_back(ReadChestProducts(day));
    claimedRewards = ReadChestProducts(ReplyFields::Get(body, "rewards"));

    const Json& today = ReplyFields::Get(body, "curr");
    currIdx = ReplyFields::Int(today, "idx");
    claimed = ReplyFields::Flag(today, "reward");
    remainTime = ReplyFields::Int(today, "remainTime");
}

void PanelAttend::Build() {
    btnClaim->onClick.Add({this, &PanelAttend::OnClick_Claim});
    // The template fixes the number of cells: with 7 items and 5 days in the reply, items 0 to 4
    // are filled and 5 and 6 hidden.
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->object().SetActive(i < std::ssize(rewards));
        if (i < std::ssize(rewards)) items[i]->Init(i + 1, rewards[i], StateOf(i));
    }

    widClaim->SetActive(claimed);
    widRemain->SetActive(!claimed);
    // Without a grant the method ends here, so the kept reply stays and no achievement is set.
    if (!claimed) return widRemainTimer->SetRemainTime(remainTime, float(Time::realNow()));

    // A kept reply would present the same grant again.
    GameService::ClearCache(GameService::API_EP_ATTEND);
    auto& achievements = Tavrin::Achievement::AchieveControl::instance();
    // currIdx counts from 0, so an index of 4 is reported as 5.
    achievements.Set("visit_daily", "", "", false, currIdx + 1);
    achievements.Flush();
}

AttendItemCol::AttendState PanelAttend::StateOf(int index) const {
    using enum AttendItemCol::AttendState;
    // With currIdx 2, index 3 is Locked and index 1 Claimed. Index 2 is Opened if this reply
    // granted it, otherwise Claimed, as an earlier request took it.
    if (index > currIdx) return Locked;
    return index == currIdx && claimed ? Opened : Claimed;
}

void PanelAttend::OnClick_Claim() {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::ATTEND_ACTION, AnalyticHelper::RewardActions::close);
    const auto dialog = PushPanel<PanelRewardAttend>("reward_attend");
    dialog->onClose.AddOnce({this, [this] {
                                 balances.Refresh();
                                 Close(true);
                             }});
    dialog->Init(claimedRewards, 1);
}

void PanelAttend::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}
