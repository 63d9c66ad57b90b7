#pragma once

#include <string>
#include <vector>

#include "game/model/progress/AnalyticNames.h"
#include "game/screens/common/PanelBase.h"

namespace Engine {
class Toggle;
}

/// The controls that the options and the pause dialog share: switches, language, links, the games service and the
/// developer's buttons. A template carries whichever of them it likes.
class PanelSettings : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnAwake() override;
    void OnStart() override;

    /// Has a button, if the template carries it, report the press and then act.
    void Bind(const Engine::Ref<Engine::Button>& button, AnalyticHelper::EventNames event, std::string_view name,
              Engine::Action action);

    Engine::Ref<Engine::Button> btnClose;

private:
    void BindSwitches();
    void BindLinks();
    void BindGamesService();
    void BindDeveloperControls();
    void NextLanguage();
    void LogIn();
    void UpdateSocialState();

    Engine::Ref<Engine::Toggle> btnSFX, btnBGM, btnVIBRATE;
    Engine::Ref<Engine::Button> btnLanguage, btnRate, btnCredits, btnContact, btnMoreGames, btnPrivacyPolicy;
    /// Their texts are the addresses that the two buttons open.
    std::string l10nKeyContact, l10nKeyMoreGames;
    Engine::Ref<Engine::Button> btnSocialLogOut, btnSocialLogIn, btnLeaderboard, btnAchievement;

    Engine::Ref<Engine::SceneObject> TEST_widConsole;
    Engine::Ref<Engine::Button> TEST_btnResetData, TEST_btnAdTestSuite, TEST_btnAddCoin, TEST_btnUnlockUnits,
        TEST_btnUnlockStages;
    int TEST_addCoinAmount = 9999;

    std::vector<std::string> languages;
    int currentLanguageIndex = -1;
};
