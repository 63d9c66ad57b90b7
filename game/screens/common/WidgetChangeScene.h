/*
 * Ties a button's click to a change of scene, with both the button and the scene's name filled in
 * through `Describe`. `btnChange` is used without a check, so it has to be set before the widget
 * is created.
 */
#pragma once

#include <string>

#include "framework/ui/navigation/UINavigationController.h"
#include "platform/widgets/controls/Button.h"

/// A button that leads to a scene of the scene table.
class WidgetChangeScene : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, btnChange, sceneType); }

    void Click() { Tavrin::UINavigationController::instance()->ChangeScene(sceneType); }

    bool isEnabled() const { return btnChange->enabled(); }
    void SetIsEnabled(bool enabled) { btnChange->SetEnabled(enabled); }

private:
    void OnCreate() override { btnChange->onClick.Add({this, &WidgetChangeScene::Click}); }

    Engine::Ref<Engine::Button> btnChange;
    std::string sceneType;
};
