#pragma once

#include "game/screens/common/PanelBase.h"
#include "game/server/AuthService.h"

/// "warn_account": the games profile has an account of its own. Asks whether to leave the present one for it.
class PanelWarnAccountExist : public PanelBase, public IAccountChoice {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onSelect` is called at most once.
    void Init(Engine::Delegate<void(bool change)> onAnswer) override { onSelect = std::move(onAnswer); }
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onSelect = nullptr; }

private:
    void Answer(bool change);

    Engine::Ref<Engine::Button> btnClose, btnOk;
    Engine::Ref<Engine::SceneObject> labelDescAOS, labelDescIOS;
    Engine::Delegate<void(bool)> onSelect;
};
