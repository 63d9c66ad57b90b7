/*
 * Turns a tap on play into an endless run: the tap is checked, the server is asked, and only its
 * reply sets the mode and changes the scene.
 */
#include "game/screens/endless/PanelEndlessReady.h"

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/model/Game.h"
#include "game/server/GameService.h"
#include "platform/widgets/controls/Button.h"

void PanelEndlessReady::Describe(Engine::Fields& fields) {
    PanelShopTicket::Describe(fields);
    ENGINE_FIELDS(fields, btnPlay, animTicketGuide);
}

void PanelEndlessReady::FlowStart_Complete() {
    // The tap is hooked up here, at the end of the start flow, not when the panel is created.
    btnPlay->onClick.Set({this, &PanelEndlessReady::OnClick_Play});
}

void PanelEndlessReady::OnClick_Play() {
    if (GameService::isBusy || isClosing()) return;
    if (GameService::items.tket.amount <= 0) return animTicketGuide->Play();
    ProcGameStart(0);
}

void PanelEndlessReady::ProcGameStart(int stage) {
    const auto enter = [this](const Engine::Json&) {
        Game::SetMode(GameMode::Default, 0);
        navigation().ChangeScene("Game");
    };
    const auto fail = [this, stage](ResponseState state) {
        // A retry runs `ProcGameStart` again with the same stage, which also raises the blocker
        // again.
        ShowError(state, {this, [this, stage] { ProcGameStart(stage); }}, WhenRefused::ToTitle);
    };
    navigation().ToggleBlockerPanel(true);
    GameService::EndlessStart(stage, {this, enter}, {this, fail});
}
