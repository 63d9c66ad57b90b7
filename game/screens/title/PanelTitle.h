#pragma once

#include "game/model/progress/AnalyticNames.h"
#include "game/screens/common/PanelBase.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

class TitleSnake;
class WidgetNoAdsPurchase;
class WidgetNoAdsRemainTimer;

/// The title menu. The first visit of a launch signs in; every visit fetches the player's status, builds the menu and
/// then shows whichever dialogs are due. Any error on the way starts the title over.
///
/// The way to the menu is in PanelTitle.cpp, and the menu's buttons are in PanelTitleMenu.cpp.
class PanelTitle : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void OnBecameTopPanel() override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void CheckGamesService();
    Engine::Routine SignIn();
    Engine::Routine FetchStatus();
    void OnStatus(const Engine::Json& status);
    void OnError(ResponseState state);

    Engine::Routine Welcome();
    Engine::Routine LoginGate();
    Engine::Routine RedirectOrCheckPanels();
    void OnLinkActivated();
    bool RedirectIfWaiting();

    void BuildMenu();
    void BindButtons();
    void ShowAttendButton();
    void OnClick_PlayStage();
    void OnClick_Leaderboard();
    void OpenCollection(const char* type, AnalyticHelper::TitleActions action,
                        Engine::Ref<Engine::SceneObject> newMark);

    Engine::Ref<Engine::SceneObject> widLoading, widMenu;
    Engine::Ref<Engine::Button> btnPlayStage, btnPlayEndless, btnPlayEndlessLocked;
    Engine::Ref<Engine::Button> btnOption, btnAttend, btnProfile, btnEndless, btnDeco, btnSnake, btnCoinShop;
    Engine::Ref<Engine::Button> btnLeaderboard;
    Engine::Ref<Engine::SceneObject> sprNewEndless, widNewDeco, widNewShop;
    Engine::Ref<WidgetNoAdsPurchase> btnNoAds;
    Engine::Ref<WidgetNoAdsRemainTimer> widRemainTimer;
    Engine::Ref<TitleSnake> snake;
    Engine::Ref<Engine::Image> sprPrize;
    Engine::Ref<Engine::Label> labelAppVersion;

    /// The games service has answered, either way.
    bool isInitSocial = false;
    bool completeCollectionSnake = false;
    bool completeCollectionDeco = false;
    /// A link has arrived, and waits for the dialogs to be out of the way.
    bool isWatingRedirect = false;
};
