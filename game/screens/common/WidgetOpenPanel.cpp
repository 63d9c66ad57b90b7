/*
 * Opens a panel at a button's click and follows it until it closes. The base hooks the click and
 * the panel's start and close, while subclasses pick the panel in `OnClick_Open`. The shop variant
 * goes through the base's `OpenPanel` and sets the shop up afterwards.
 */
#include "game/screens/common/WidgetOpenPanel.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/server/GameService.h"
#include "game/shop/shops/PanelCurrencyShop.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;
using Tavrin::UIPanelController;

void WidgetOpenPanelBase::Describe(Fields& fields) {
    fields.Add("btnOpen", btnOpen).Required();
}

void WidgetOpenPanelBase::OnCreate() {
    btnOpen->onClick.Add({this, &WidgetOpenPanelBase::Click});
}

Ref<UIPanelController> WidgetOpenPanelBase::OpenPanel(const std::string& panelType) {
    const Ref<UIPanelController> panel = Tavrin::UINavigationController::instance()->PushPanel(panelType);
    if (!panel) return nullptr;
    // `opened` follows the panel's own start and close, not the push, and each handler serves one
    // opening only.
    panel->onStart.AddOnce({this, [this] { SetOpened(true); }});
    panel->onClose.AddOnce({this, [this] { SetOpened(false); }});
    return panel;
}

void WidgetOpenPanelBase::SetOpened(bool isOpen) {
    opened = isOpen;
    (isOpen ? onOpened : onClosed)();
}

bool WidgetOpenPanelBase::isEnabled() const {
    return btnOpen->enabled();
}

void WidgetOpenPanelBase::SetIsEnabled(bool enabled) {
    btnOpen->SetEnabled(enabled);
}

void WidgetOpenPanel::Describe(Fields& fields) {
    WidgetOpenPanelBase::Describe(fields);
    ENGINE_FIELDS(fields, panelType);
}

Ref<UIPanelController> WidgetOpenShop::OpenPanel(const std::string& panelType) {
    // During a server call the click does nothing, and a direct caller gets no panel.
    if (GameService::isBusy) return nullptr;
    const Ref<UIPanelController> panel = WidgetOpenPanelBase::OpenPanel(panelType);
    if (const auto shop = panel.As<PanelCurrencyShop>()) shop->Init(false);
    return panel;
}
