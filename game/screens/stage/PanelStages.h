#pragma once

#include "game/screens/common/PanelBase.h"

class StageList;

/// "stage_select": the stage map. Playing the picked stage costs a life, which the server takes.
class PanelStages : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override;

protected:
    void OnBeforeOpenning() override;
    void OnStart() override;

private:
    void OnClick_Play();

    Engine::Ref<Engine::Button> btnClose, btnPlay;
    Engine::Ref<StageList> scrollView;
};
