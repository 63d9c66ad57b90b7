/*
 * Turns ranking records into the rows of a recycled list and draws them. `Init` opens the list on
 * the player's own row; `SetRanks` replaces the rows and moves there again only on request.
 * `RankText` also serves dialogs that show a rank outside the list.
 */
#include "game/screens/ranks/RankList.h"

#include <algorithm>

#include "framework/core/numbers/NumericExtension.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

namespace {

RankList::DataList RankRows(const std::vector<DRank>& ranks) {
    RankList::DataList rows;
    // The size before the push is the new row's index, so ids run 0, 1, 2 and match what
    // `IndexOfMe` answers.
    for (const DRank& rank : ranks) rows.push_back(std::make_shared<RankItem::Data>(int(rows.size()), rank));
    return rows;
}

int IndexOfMe(const std::vector<DRank>& ranks) {
    const auto mine = std::ranges::find(ranks, true, &DRank::me);
    // A list without the player, even an empty one, gives 0 and so opens at the top.
    return mine == ranks.end() ? 0 : int(mine - ranks.begin());
}

} // namespace

std::string RankItem::RankText(int rank) {
    // Zero and below stand for having no rank.
    return rank > 0 ? Tavrin::NumericExtension::FormatNumber(rank) : "-";
}

void RankItem::Describe(Fields& fields) {
    ScrollViewItemBase::Describe(fields);
    ENGINE_FIELDS(fields, lblRank, lblNick, lblScore, widMe, widOther, widMedals, widLevel, widReward);
}

void RankItem::SetData(const DataPtr& value) {
    ScrollViewItemBase::SetData(value);
    const DRank& user = static_cast<const Data&>(*value).user;
    lblRank->SetText(RankText(user.rank));
    // `place` counts from 1 alongside the medals: rank 2 lights only the second, and a rank beyond
    // the last medal lights none. Each medal is set either way, as the recycled row may still show
    // another player's.
    for (int place = 1; const Ref<SceneObject>& medal : widMedals) medal->SetActive(user.rank == place++);
    widMe->SetActive(user.me);
    widOther->SetActive(!user.me);
    // A label would take a name that begins with "@" for a text key.
    lblNick->SetText(user.nick.starts_with('@') ? " " + user.nick : user.nick);
    widLevel->SetInfo(user.level);
    lblScore->SetText(Tavrin::NumericExtension::FormatNumber(user.score));
    widReward->object().SetActive(user.reward.has_value());
    // Without a reward the widget keeps its old contents, which is why it is hidden above.
    if (user.reward) widReward->SetInfo(user.reward->ToChestProduct());
}

void RankList::Init(const std::vector<DRank>& ranks) {
    Start(RankRows(ranks), IndexOfMe(ranks));
}

void RankList::SetRanks(const std::vector<DRank>& ranks, bool focusMe) {
    SetDataList(RankRows(ranks), true);
    if (focusMe) FocusItem(IndexOfMe(ranks));
}
