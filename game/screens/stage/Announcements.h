#pragma once

#include "game/screens/common/PanelBase.h"

/// "endless_unlock": says, once, that the endless mode is open.
class PanelEndlessUnlock : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Button> btnClose, btnPlay;
};

/// "clear_all_stage": says, once, that every stage is cleared.
class PanelClearAllStage : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Button> btnClose;
};
