/*
 * Pauses the snake when the hand is enabled and, on a tap, carries out the one action set in its
 * fields and hides. `Init` has to come before the tap, which uses the snake and the page callback.
 */
#include "game/screens/tutorial/TutorialHand.h"

#include "game/model/GameData.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/screens/stage/StageStart.h"
#include "game/screens/tutorial/TutorialSnake.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/controls/Button.h"

void TutorialHand::Describe(Engine::Fields& fields) {
    fields.Add("btnAction", btnAction).Required();
    ENGINE_FIELDS(fields, stopSnakeOnEnabled, action, pageIndex);
}

void TutorialHand::Init(TutorialSnake& steered, Engine::Delegate<void(int)> showPage) {
    snake = steered;
    onAction = std::move(showPage);
}

void TutorialHand::OnCreate() {
    btnAction->onClick.Add({this, &TutorialHand::OnClick_Action});
}

void TutorialHand::OnEnable() {
    // A hand may be enabled before `Init` has given it a snake; it then pauses nothing.
    if (stopSnakeOnEnabled && snake) snake->Pause();
}

void TutorialHand::OnClick_Action() {
    switch (action) {
        case TutorialAction::turn: snake->Turn(); break;
        case TutorialAction::next:
            snake->Resume();
            // After the resume, because the new page may enable a hand that pauses the snake
            // again.
            onAction(pageIndex);
            break;
        case TutorialAction::finish: Finish(); break;
    }
    object().SetActive(false);
}

void TutorialHand::Finish() {
    using AnalyticHelper::TutorialTypes;
    AnalyticHelper::ReportTutorialAction(TutorialTypes::stage, false);
    GameData::instance().SetTutorialFlag(Engine::EnumName(TutorialTypes::tutorial_stage));
    StageStart::Request(1);
}
