/*
 * Two one-time announcements that record themselves as shown when they start, not when they close.
 * `PanelResultStage` opens them.
 */
#include "game/screens/stage/Announcements.h"

#include "game/model/GameData.h"
#include "platform/widgets/controls/Button.h"

void PanelEndlessUnlock::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnPlay);
}

void PanelEndlessUnlock::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    btnPlay->onClick.Add({this, [this] { navigation().ChangeSceneToTitle(); }});
    // `PanelResultStage::AnnounceEndless` asks for this flag, so a later result skips the dialog,
    // whichever button ends this one.
    GameData::instance().SetOpenedEndlessUnlockPanelFlag();
}

void PanelClearAllStage::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose);
}

void PanelClearAllStage::OnStart() {
    btnClose->onClick.Add({this, [this] { navigation().ChangeSceneToTitle(); }});
    GameData::instance().SetAllStageClear();
}
