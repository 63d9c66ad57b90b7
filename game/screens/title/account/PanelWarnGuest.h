#pragma once

#include "game/screens/common/PanelBase.h"

/// "warn_guest": reminds a guest, once a launch, that the options can link the account to a games profile.
class PanelWarnGuest : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    void OnClick_Option();

    Engine::Ref<Engine::Button> btnClose, btnOption;
};
