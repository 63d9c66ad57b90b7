#pragma once

#include <string>

#include "game/model/progress/AnalyticHelper.h"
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
    /// Shows the settings as they are now: a dialog above this one may have changed them.
    void OnShow(bool stateChanged) override;
    void OnStart() override;

    /// Has a button, if the template carries it, report the press and then act.
    static void Bind(const Engine::Ref<Engine::Button>& button, AnalyticHelper::EventNames event,
                     const AnalyticHelper::Word& name, Engine::Action action);
    static void BindOption(const Engine::Ref<Engine::Button>& button, const AnalyticHelper::Word& name,
                           Engine::Action action);

    Engine::Ref<Engine::Button> btnClose;

private:
    void BindSwitches();
    void BindLinks();
    void BindGamesService();
    void BindDeveloperControls();
    static void NextLanguage();
    void LogIn();
    void LogOut();
    void UpdateSocialState();

    Engine::Ref<Engine::Toggle> btnSFX, btnBGM, btnVIBRATE;
    Engine::Ref<Engine::Button> btnLanguage, btnRate, btnCredits, btnContact, btnMoreGames, btnPrivacyPolicy;
    /// Their texts are the addresses that the two buttons open. A link without an address is hidden.
    std::string l10nKeyContact, l10nKeyMoreGames;
    Engine::Ref<Engine::Button> btnSocialLogOut, btnSocialLogIn, btnLeaderboard, btnAchievement;

    Engine::Ref<Engine::SceneObject> TEST_widConsole;
    Engine::Ref<Engine::Button> TEST_btnResetData, TEST_btnAdTestSuite, TEST_btnAddCoin, TEST_btnUnlockUnits,
        TEST_btnUnlockStages;
    int TEST_addCoinAmount = 9999;
};
