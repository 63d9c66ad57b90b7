#pragma once

#include "game/shop/shops/PanelShopTicket.h"

namespace Tavrin {
class AnimationEndListener;
}

/// "endless_ready": the ticket shop, with the button that spends a ticket on an endless run.
class PanelEndlessReady : public PanelShopTicket {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void FlowStart_Complete() override;

private:
    void OnClick_Play();
    void ProcGameStart(int stage);

    Engine::Ref<Engine::Button> btnPlay;
    /// Points a player without tickets at the offers.
    Engine::Ref<Tavrin::AnimationEndListener> animTicketGuide;
};
