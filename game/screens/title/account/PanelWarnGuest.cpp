/*
 * Offers a guest two ways on: closing the reminder, or opening the options from it.
 */
#include "game/screens/title/account/PanelWarnGuest.h"

#include "game/screens/options/PanelOption.h"
#include "platform/widgets/controls/Button.h"

void PanelWarnGuest::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnOption);
}

void PanelWarnGuest::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    btnOption->onClick.Add({this, &PanelWarnGuest::OnClick_Option});
}

void PanelWarnGuest::OnClick_Option() {
    if (isClosing()) return;
    const auto options = PushPanel<PanelOption>("option");
    options->Init(true);
    // The reminder stays beneath the options and closes with them, so whoever waits for it goes on
    // only then.
    options->onClose.AddOnce({this, [this] { Close(true); }});
}
