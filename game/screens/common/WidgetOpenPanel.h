#pragma once

#include <string>

#include "framework/ui/navigation/UIPanelController.h"

/// A button that opens a panel, and knows whether that is still open.
class WidgetOpenPanelBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Answers the panel, or none if it could not be opened now.
    virtual Engine::Ref<Tavrin::UIPanelController> OpenPanel(const std::string& panelType);
    void Click() { OnClick_Open(); }

    bool isOpened() const { return opened; }
    bool isEnabled() const;
    void SetIsEnabled(bool enabled);

    Engine::Action onOpened, onClosed;

protected:
    void OnCreate() override;
    virtual void OnClick_Open() {}

private:
    void SetOpened(bool isOpen);

    Engine::Ref<Engine::Button> btnOpen;
    bool opened = false;
};

/// Opens the panel that its template names.
class WidgetOpenPanel : public WidgetOpenPanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnClick_Open() override { OpenPanel(panelType); }

private:
    std::string panelType;
};

/// Opens a shop that stays open after a purchase, unless a call to the server is under way.
class WidgetOpenShop : public WidgetOpenPanelBase {
public:
    Engine::Ref<Tavrin::UIPanelController> OpenPanel(const std::string& panelType) override;
};

class WidgetOpenCoinShop : public WidgetOpenShop {
protected:
    void OnClick_Open() override { OpenPanel("shop_coin"); }
};

class WidgetOpenLifeShop : public WidgetOpenShop {
protected:
    void OnClick_Open() override { OpenPanel("shop_life"); }
};
