#include "game/shop/buy/PanelStoreLoading.h"

#include "platform/widgets/controls/Button.h"

void PanelStoreLoading::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widFailed, btnClose);
}

void PanelStoreLoading::OnAwake() {
    interruption.Begin();
    ShowLook(false);
}

void PanelStoreLoading::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, [this] { Close(); }});
}

void PanelStoreLoading::ShowLook(bool failed) {
    if (widLoading) widLoading->SetActive(!failed);
    if (widFailed) widFailed->SetActive(failed);
}

void PanelStoreLoading::OnClose() {
    interruption.End();
}

void PanelStoreLoading::OnDestroy() {
    PanelBase::OnDestroy();
    interruption.End();
}
