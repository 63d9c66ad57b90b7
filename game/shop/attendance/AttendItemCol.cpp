/*
 * Fills one calendar cell: the day's caption, up to two reward slots and one of three state marks.
 * Init sets everything, and hands each reward to DrawReward together with the labels and sprites
 * of its slot.
 */
#include "game/shop/attendance/AttendItemCol.h"

#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "game/shop/widgets/WidgetProduct.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"

using namespace Engine;
using namespace Tavrin;

void AttendItemCol::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, lblDay, sprReward, lblAmount, sprReward2, lblAmount2, widReward, widReward2, widClaimed,
                  widOpened, widLocked);
}

void AttendItemCol::Init(int day, const std::vector<ChestProduct>& rewards, AttendState state) {
    WidgetExtension::SetText(lblDay, Format(Localization2::Get("@attend.day"), day));
    // An empty list hides both slots, and a single reward leaves the second hidden. Rewards after
    // the second are not drawn.
    widReward->SetActive(rewards.size() > 0);
    widReward2->SetActive(rewards.size() > 1);
    if (rewards.size() > 0) DrawReward(rewards[0], lblAmount, sprReward);
    if (rewards.size() > 1) DrawReward(rewards[1], lblAmount2, sprReward2);

    widClaimed->SetActive(state == AttendState::Claimed);
    widOpened->SetActive(state == AttendState::Opened);
    widLocked->SetActive(state == AttendState::Locked);
}

void AttendItemCol::DrawReward(ChestProduct reward, const Labels& labels, const Images& sprites) {
    WidgetExtension::SetText(labels, Format("X{0}", reward.amount));
    // A type without an icon leaves the slot's sprite as it is, though the amount is still
    // written.
    if (const std::string icon = WidgetProduct::IconOf(reward.type); !icon.empty())
        WidgetExtension::ChangeSprite(sprites, icon);
}
