/*
 * Runs the tutorial's panel: it starts the snake, then gives the hands and the triggers the same
 * delegate, so that both turn pages through `ShowPage`. The global play flags are raised in
 * `OnStart` and lowered in `OnDestroy`, so they do not outlive the panel. Pausing pushes another
 * panel, whose result decides whether the tutorial is left.
 */
#include "game/screens/tutorial/PanelTutorialStageTest.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "game/model/G.h"
#include "game/model/progress/AnalyticHelper.h"
#include "game/play/stage/triggers/Triggers.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "game/screens/tutorial/TutorialSnake.h"
#include "platform/widgets/controls/Button.h"

void PanelTutorialStageTest::Describe(Engine::Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, snake, btnPause, tutorialTriggers, hands, widTitle, widPages);
}

void PanelTutorialStageTest::OnStart() {
    AnalyticHelper::ReportTutorialAction(AnalyticHelper::TutorialTypes::stage, true);
    btnPause->onClick.Add({this, &PanelTutorialStageTest::OnAppPause});
    G::usePausePanel = Game::isStarted = true;

    // Before the hands get the snake, since a tap on one may turn the figure that this call
    // builds.
    snake->Init(0, 0);
    const Engine::Delegate<void(int)> showPage{this, &PanelTutorialStageTest::ShowPage};
    if (hands.empty())
        for (TutorialHand* hand : object().GetComponentsInChildren<TutorialHand>(true)) hands.emplace_back(*hand);
    for (const auto& hand : hands) hand->Init(*snake, showPage);
    for (const auto& trigger : tutorialTriggers) trigger->onAction = showPage;
}

void PanelTutorialStageTest::OnDestroy() {
    PanelBase::OnDestroy();
    G::usePausePanel = Game::isStarted = false;
}

void PanelTutorialStageTest::ShowPage(int pageIndex) {
    Tavrin::SceneObjectExtension::ToggleItems(widPages, pageIndex, true);
    // With four pages, 0 to 2 show the title and 3 hides it.
    widTitle->SetActive(pageIndex != int(widPages.size()) - 1);
}

void PanelTutorialStageTest::OnAppPause() {
    PushPanel("pause")->onClose.AddForResult({this, &PanelTutorialStageTest::OnClose_PanelPause});
}

void PanelTutorialStageTest::OnClose_PanelPause(bool exit) {
    // On false the tutorial stays where it is.
    if (exit) navigation().ChangeSceneToTitle();
}

void PanelTutorialStageTest::QuitGame() {
    navigation().ChangeScene("Game_Stage_Tutorial");
}
