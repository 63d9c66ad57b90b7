/*
 * Lists the prizes by number and draws each from its achievement status. A cell has three prepared
 * looks, fills the ones that its status allows, and leaves it to UpdateSelectState to show one of
 * the two unlocked looks.
 */
#include "game/shop/collections/grids/PrizeList.h"

#include <numeric>

#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/base/text/Format.h"

using namespace Engine;

void PrizeList::Init() {
    std::vector<int> ids(GameSettings::instance().prizeCount);
    // The ids count from 1, so a prizeCount of 3 gives 1, 2, 3.
    std::iota(ids.begin(), ids.end(), 1);
    Start(RowsOf(ids), RowsFor(GameData::instance().GetPrize()));
}

void PrizeItemInfo::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, sprPrize, txtScore, txtName);
}

void PrizeItemInfo::Init(const AchieveHelper::AchieveStatus& status) {
    Tavrin::WidgetExtension::ChangeSprite(sprPrize, GameData::GetPrizeSprite(status.rewardId));
    txtScore->SetText(Format("{0}mm", status.total));
    // Reward id 12 looks up the text "@DYN_PRIZE_0012".
    txtName->SetText(Tavrin::Localization2::Get(FormatInvariant("@DYN_PRIZE_00{0:00}", status.rewardId)));
}

void PrizeItemCol::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, widLocked, widNormal, widSelected);
}

void PrizeItemCol::Init(int id, Action) {
    Init(AchieveHelper::GetAchieveStatus(id));
}

void PrizeItemCol::Init(const AchieveHelper::AchieveStatus& status) {
    rewardId = status.rewardId;
    // Cells are reused, so a former selection must not carry over to the next prize.
    selected = false;
    unlocked = status.progress == 1;
    widLocked->object().SetActive(!unlocked);
    // A locked cell leaves the other two looks with their former content, which is harmless
    // because UpdateSelectState hides both.
    if (unlocked) {
        widNormal->Init(status);
        widSelected->Init(status);
    } else {
        widLocked->Init(status);
    }
    UpdateSelectState();
}

void PrizeItemCol::UpdateSelectState() {
    widNormal->object().SetActive(unlocked && !selected);
    widSelected->object().SetActive(unlocked && selected);
}
