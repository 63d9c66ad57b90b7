/*
 * Turns a click on yes or no into the panel's result, which is published just before closing;
 * closing without an answer reports no.
 */
#include "game/screens/common/PanelConfirm.h"

#include "platform/widgets/controls/Button.h"

void PanelConfirm::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnYes);
}

void PanelConfirm::OnStart() {
    btnClose->onClick.Add({this, [this] { Answer(false); }});
    btnYes->onClick.Add({this, [this] { Answer(true); }});
}

void PanelConfirm::Answer(bool yes) {
    // The first answer stands: clicks while the panel closes are ignored.
    if (isClosing()) return;
    confirmed = yes;
    Close(yes && yesClosesAtOnce);
}

void PanelConfirm::OnBeforeClosing() {
    onClose.SetResult(confirmed);
}
