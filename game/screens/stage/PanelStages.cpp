/*
 * Fills the stage list before the card opens and wires its two buttons, which both do nothing
 * while GameService is busy.
 */
#include "game/screens/stage/PanelStages.h"

#include "game/model/GameData.h"
#include "game/screens/stage/StageList.h"
#include "game/screens/stage/StageStart.h"
#include "game/server/GameService.h"
#include "platform/widgets/controls/Button.h"

void PanelStages::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnPlay, scrollView);
}

void PanelStages::OnBeforeOpenning() {
    // Filled before the card pops in, so that it is never seen empty.
    scrollView->PlaceAbove(panelDepth());
    scrollView->Init();
}

void PanelStages::OnStart() {
    btnClose->onClick.Add({this, &PanelStages::GoBack});
    btnPlay->onClick.Add({this, &PanelStages::OnClick_Play});
}

void PanelStages::GoBack() {
    if (!GameService::isBusy) Close();
}

void PanelStages::OnClick_Play() {
    // The busy test comes first, so that a tap during a request neither opens the life shop nor
    // sends a second request. The stage id is read at the tap.
    if (GameService::isBusy || !StageStart::HasLifeOrOpenShop()) return;
    StageStart::Request(GameData::instance().GetLastPlayedStageId());
}
