/*
 * Steps through the tutorial's pages one tap at a time and reports its start and end to the
 * analytics under `type`, while the seen mark is stored under `flag`.
 */
#include "game/screens/run/PanelPageTutorial.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "framework/ui/sound/SoundUtil.h"
#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"

void PanelPageTutorial::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widPages);
}

void PanelPageTutorial::OnStart() {
    AnalyticHelper::ReportTutorialAction(type, true);
    CatchFallThroughTouchEvent({this, &PanelPageTutorial::OnClick_Screen});
    ShowPage();
}

void PanelPageTutorial::ShowPage() {
    Tavrin::SceneObjectExtension::ToggleItems(widPages, pageIndex, true);
}

void PanelPageTutorial::OnClick_Screen() {
    Tavrin::SoundUtil::PlaySFX("click");
    // With three pages, the first two taps show indices 1 and 2, and the third falls through to
    // the ending.
    if (++pageIndex < int(widPages.size())) return ShowPage();
    AnalyticHelper::ReportTutorialAction(type, false);
    CatchFallThroughTouchEvent(nullptr);
    GameData::instance().SetTutorialFlag(Engine::EnumName(flag));
    Close();
}
