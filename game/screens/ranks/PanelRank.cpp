/*
 * Shows the season's ranking from a single reply. `OnAwake` starts the fetch, `Read` stores both
 * lists and the player's own row, and `Build` relies on them to fill the dialog and choose the
 * opening tab. Switching tabs swaps the stored lists without asking the server again.
 */
#include "game/screens/ranks/PanelRank.h"

#include "framework/ui/localization/Localization2.h"
#include "game/screens/ranks/RankList.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void PanelRank::Describe(Fields& fields) {
    PanelFetching::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnAround, btnTop100, scrollView, widMe, widTabs, widEmpty, lblTotal);
}

void PanelRank::OnAwake() {
    Fetch(GameService::GetRanks);
}

void PanelRank::Read(const Json& body) {
    total = ReplyFields::Int(body, "total");
    rankTop100 = DRank::ParseRanks(ReplyFields::Get(body, "rankTop100"));
    rankAround = DRank::ParseRanks(ReplyFields::Get(body, "rankAround"));
    me = DRank(ReplyFields::Get(body, "me"));
}

void PanelRank::Build() {
    btnClose->onClick.Add({this, &PanelRank::CloseUnlessBusy});
    btnAround->onClick.Add({this, [this] { scrollView->SetRanks(Select(Tab::Around), true); }});
    btnTop100->onClick.Add({this, [this] { scrollView->SetRanks(Select(Tab::Top100), true); }});
    // List rows are numbered from 0, so -1 marks this row as standing outside the list.
    widMe->SetData(std::make_shared<RankItem::Data>(-1, me));
    lblTotal->SetText(Format(Tavrin::Localization2::Get("@rank.total"), total));

    // Rank 100 still belongs to the top list and gets no tabs. Rank 101 opens on its neighbours,
    // provided the reply holds some; otherwise the top list is shown.
    const bool belowTheTop = me.rank > 100 && !rankAround.empty();
    widTabs->SetActive(belowTheTop);
    scrollView->PlaceAbove(panelDepth());
    scrollView->Init(Select(belowTheTop ? Tab::Around : Tab::Top100));
}

const std::vector<DRank>& PanelRank::Select(Tab tab) {
    btnAround->object().SetActive(tab != Tab::Around);
    btnTop100->object().SetActive(tab != Tab::Top100);
    // Refers to a member rather than a copy, so the answer holds only as long as the panel lives
    // and the list is not read anew.
    const std::vector<DRank>& ranks = tab == Tab::Around ? rankAround : rankTop100;
    widEmpty->SetActive(ranks.empty());
    return ranks;
}
