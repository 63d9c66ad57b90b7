#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/collections/CircularBuffer.h"
#include "framework/ui/navigation/LoadingControllerBase.h"
#include "framework/ui/navigation/SceneInfos.h"
#include "framework/ui/navigation/UIPanelController.h"

namespace Engine {
class WidgetRoot;
}

namespace Tavrin {

class ToastMessage;
class TranstionControllerBase;

/// A scene's stack of panels, and what lies over it: the touch blocker, the transition, the loading curtain and the
/// toasts. It stands on the scene's widget root, and is also the way to the next scene.
///
/// Templates can wire a button to the actions "PushPanel:<type>", "PopPanel", "PopToPanel:<type>", "PopToRootPanel",
/// "GoBack", "ChangeScene:<type>", "ChangeSceneToTitle", "ReloadScene", "ShowToastMessage:<template>" and
/// "ClearToastMessages"; a scene's set-up can also call "ManualAwake", "ToggleBlockerPanel:true" (or false),
/// "OnChangeScene", "OnInitializedScene", "OpenLoadingPanel:<state>" and "ToggleLoadingPanel:true" (or false).
class UINavigationController : public Engine::Component {
public:
    using PanelRef = Engine::Ref<UIPanelController>;
    using History = CircularBuffer<std::string>;

    static constexpr int STATIC_PANEL_DEPTH_2D = 50;
    static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
    static constexpr int STEP_PANEL_DEPTH_2D = 5;
    static constexpr int STEP_PANEL_DEPTH_3D = -600;

    /// The present scene's controller; empty in a scene without one.
    static Engine::Ref<UINavigationController> instance();

    void Describe(Engine::Fields& fields) override;

    /// Puts the root panel in place, for a controller that is authored to wait for this.
    void ManualAwake();
    bool isInitialized() const { return initialized; }
    Engine::WidgetRoot* uiRoot() const;

    // The stack.

    /// Opens a panel of the panel table: `PushPanel<PanelError>("error")->Init(state)`. An unknown type or a faulty
    /// template is logged, changes nothing and gives an empty handle.
    template <class T = UIPanelController>
    Engine::Ref<T> PushPanel(const std::string& type, std::optional<PanelBackdropType> backdropType = {}) {
        return Push(type, backdropType).template As<T>();
    }
    PanelRef PushPanel(const std::string& type, const Engine::Delegate<void(UIPanelController&)>& onPushed,
                       std::optional<PanelBackdropType> backdropType = {});
    /// Pushes behind the loading curtain, which stays until the panel has opened and calls itself started.
    Engine::Async<PanelRef> PushPanel(std::string type, Engine::Action onLoadingOpened, Engine::Action onLoadingClosed,
                                      std::optional<PanelBackdropType> backdropType = {});

    /// These remove panels without their closing steps, and answer them; they last until this frame's steps are done.
    /// The first two throw `std::logic_error` while there is no root panel.
    PanelRef PopPanel();
    /// From anywhere in the stack. Answers none for a panel that is not on it.
    PanelRef PopPanel(const PanelRef& panel);
    std::vector<PanelRef> PopToPanel(const std::string& type);
    std::vector<PanelRef> PopToRootPanel();

    /// From the bottom up.
    const std::vector<PanelRef>& stack() const { return panels; }
    PanelRef topPanel() const { return panels.empty() ? nullptr : panels.back(); }
    const std::string& topPanelType() const { return topType; }
    bool isStaticPanelTop() const;
    /// True when any panel but a static root is on the stack.
    bool hasOpenedPanel() const;
    /// The topmost panel of that type, or with `reverse` the lowest.
    PanelRef GetPanel(const std::string& type, bool reverse = false) const;
    /// Always false in a scene with a loading curtain: compare with `topPanel` there.
    bool IsTopPanel(const PanelRef& panel) const { return !hasLoadingPanel() && panel == topPanel(); }

    /// Drops the top panel, or else leaves the scene or the application; nothing while the player is being held up.
    void GoBack();

    // The blocker, which swallows touches. A push switches it on, and the end of the panel's opening off.

    void ToggleBlockerPanel(bool isOn);
    bool hasBlockerPanel() const { return bool(blockerPanel); }
    bool isOpenedBlocker() const { return blockerOn; }
    Engine::SceneObject* GetBlockerPanel() const;

    // Scenes. A load always takes effect between two frames, so `async` makes no difference.

    /// Fades out and loads the scene of that row of the scene table.
    void ChangeScene(const std::string& type, bool async = false);
    /// Also opens `panelType` there, once the static root has opened.
    void ChangeScene(const std::string& type, const std::string& panelType, bool async = false);
    /// Keeps a literal from being taken for the flag.
    void ChangeScene(const std::string& type, const char* panelType, bool async = false) {
        ChangeScene(type, std::string(panelType), async);
    }
    void ChangeSceneToTitle(bool async = false);
    void ReloadScene(bool async = false);
    /// True from a request for another scene until this one is gone.
    bool isChangingScene() const { return changingScene; }

    /// For the new scene's set-up: fades in, behind the curtain if the row asks for one.
    void OnChangeScene();
    /// Takes down the curtain that `OnChangeScene` left.
    void OnInitializedScene(Engine::Action callback = nullptr);

    /// The rows of this scene and of the one before; null until there has been such a change.
    static const SceneInfo* scene();
    static const SceneInfo* prevScene();

    /// Runs just before the load, and is then emptied.
    Engine::CallbackList<> onBeforeChangeScene;
    /// Runs first thing in every `ChangeScene`, for services that hold callbacks into the scene.
    static Engine::CallbackList<>& onSceneChangeRequested();

    // The loading curtain.

    /// Without a curtain, `callback` runs at once.
    void OpenLoadingPanel(LoadingState state, Engine::Action callback = nullptr);
    void ToggleLoadingPanel(bool isOn);
    bool hasLoadingPanel() const { return bool(loadingPanel); }
    Engine::Ref<LoadingControllerBase> GetLoadingPanel() const { return loadingPanel; }

    // Toasts. A new one pushes the older ones down.

    /// An empty message leaves the template's own text.
    void ShowToastMessage(const std::string& message, const Engine::SceneObject& toastTemplate, int id = -1);
    void ShowToastMessage(const std::string& message, const std::string& templatePath, int id = -1);
    void ShowToastMessage(const Engine::SceneObject& toastTemplate, int id = -1);
    void ShowToastMessage(const std::string& templatePath, int id = -1);
    /// The toasts freeze where they are, until the scene goes.
    void ClearToastMessages();
    bool HasToastMessage() const { return !toastMessages.empty(); }
    bool HasToastMessage(int id) const;

    // What was last opened and closed, across scenes, for error reports.

    static const History& GetNavigationHistory();
    static const History& GetSceneHistory();
    static const History& GetPanelHistory();
    static int GetNavigationHistoryCount() { return GetNavigationHistory().Count(); }
    static int GetSceneHistoryCount() { return GetSceneHistory().Count(); }
    static int GetPanelHistoryCount() { return GetPanelHistory().Count(); }
    static std::string GetNavigationHistoryLog() { return GetNavigationHistory().ToString(); }
    static std::string GetSceneHistoryLog() { return GetSceneHistory().ToString(); }
    static std::string GetPanelHistoryLog() { return GetPanelHistory().ToString(); }

protected:
    void OnCreate() override;

private:
    static void RecordPanel(bool isOn, const std::string& name);
    static void RecordScene(const std::string& type);

    void SetStaticRoot();
    PanelRef Push(const std::string& type, std::optional<PanelBackdropType> backdropType);
    void Place(UIPanelController& panel, const std::string& type, int depth,
               std::optional<PanelBackdropType> backdropType);
    PanelRef Remove(PanelRef panel);
    std::vector<PanelRef> PopWhile(const std::function<bool()>& condition);
    void ApplyToStack(const UIPanelControllerConfig& topPanelConfig);
    void RevealTop();

    void AwaitAutoPush();
    void LeaveFor(const SceneInfo& row);
    void LoadScene();
    void FadeIn();
    bool usesLoading() const;
    bool isCurtainUp() const;
    Engine::Routine CurtainReaches(LoadingState state);

    void BuildToastLayer();

    bool useManualAwake = false;
    /// The root panel is pushed from the panel table, as `rootPanelType`, rather than found in the scene.
    bool isDynamicRoot = false;
    std::string rootPanelType;
    Engine::Ref<TranstionControllerBase> transtionPanel;
    Engine::Ref<LoadingControllerBase> loadingPanel;
    Engine::Ref<Engine::Panel> blockerPanel;

    bool initialized = false;
    bool blockerOn = false;
    bool changingScene = false;
    std::string topType;
    int staticDepth = STATIC_PANEL_DEPTH_2D;
    int dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    PanelRef rootPanel;
    std::vector<PanelRef> panels;
    Engine::Ref<Engine::SceneObject> toastMessageRoot;
    std::vector<Engine::Ref<ToastMessage>> toastMessages;
};

} // namespace Tavrin
