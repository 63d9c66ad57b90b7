/*
 * Passes the player's answer to the delegate given to Init, true for btnOk and false for btnClose,
 * and closes.
 */
#include "game/screens/title/account/PanelWarnAccountExist.h"

#include "platform/widgets/controls/Button.h"

void PanelWarnAccountExist::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnOk, labelDescAOS, labelDescIOS);
}

void PanelWarnAccountExist::OnAwake() {
    labelDescAOS->SetActive(true);
    if (labelDescIOS) labelDescIOS->SetActive(false);
}

void PanelWarnAccountExist::OnStart() {
    btnClose->onClick.Add({this, [this] { Answer(false); }});
    btnOk->onClick.Add({this, [this] { Answer(true); }});
}

void PanelWarnAccountExist::Answer(bool change) {
    // Must come before Close, since OnBeforeClosing empties the delegate.
    onSelect(change);
    Close();
}
