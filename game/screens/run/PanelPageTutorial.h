#pragma once

#include <vector>

#include "game/model/progress/AnalyticNames.h"
#include "game/screens/common/PanelBase.h"

/// A few pages that the player taps through. The last tap marks the tutorial as seen and closes it.
class PanelPageTutorial : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    PanelPageTutorial(AnalyticHelper::TutorialTypes type, AnalyticHelper::TutorialTypes flag)
        : type(type), flag(flag) {}

    void OnStart() override;

private:
    void ShowPage();
    void OnClick_Screen();

    const AnalyticHelper::TutorialTypes type, flag;
    std::vector<Engine::Ref<Engine::SceneObject>> widPages;
    int pageIndex = 0;
};

/// "tutorial": comes before the first endless run.
class PanelTutorial : public PanelPageTutorial {
    using enum AnalyticHelper::TutorialTypes;

public:
    PanelTutorial() : PanelPageTutorial(challenge, tutorial_endless) {}
};

/// The same for the stages, as an alternative to their interactive tutorial.
class PanelTutorialStage : public PanelPageTutorial {
    using enum AnalyticHelper::TutorialTypes;

public:
    PanelTutorialStage() : PanelPageTutorial(stage, tutorial_stage) {}
};
