/*
 * Compares a stage's best time with its key time, and shows the result for the current stage
 * whenever the widget is enabled.
 */
#include "game/screens/stage/WidgetKeyTime.h"

#include "framework/ui/localization/Localization2.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Label.h"

bool WidgetKeyTime::IsMet(int stageId) {
    const float best = GameData::instance().GetStageTime(stageId);
    // A best of 0 means no record and must not pass as the fastest time. Equal times pass: with a
    // key time of 30, a best of 30 earns the star.
    return best > 0 && best <= GameData::GetStageKeyTime(stageId);
}

void WidgetKeyTime::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, lblKeyTime, widMet, widNotMet);
}

void WidgetKeyTime::OnEnable() {
    const float keyTime = GameData::GetStageKeyTime(Game::stageId);
    // The label and both marks are optional, so a template may leave them out.
    if (lblKeyTime) lblKeyTime->SetText(Tavrin::Localization2::Get(Engine::Format("@stage.key_time|{0}", keyTime)));
    if (widMet) widMet->SetActive(IsMet(Game::stageId));
    if (widNotMet) widNotMet->SetActive(!IsMet(Game::stageId));
}
