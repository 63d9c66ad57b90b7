#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/tasks/Task.h"
#include "framework/ui/navigation/BackButtonController.h"
#include "framework/ui/navigation/UIPanelControllerConfig.h"
#include "platform/assets/ActionList.h"

namespace Engine {
class Area;
class Button;
class Panel;
class Tweener;
class Widget;
} // namespace Engine

namespace Tavrin {

class RenderQueueModifier;
class UINavigationController;

/// The base of every screen and dialog. It stands on the root of the panel's template, beside a toolkit panel.
///
/// A panel opens once and closes once. It opens at the end of its first frame by playing the tweeners on its direct
/// children, and closes by playing them backwards; the first of them decides when either is done. The steps come in
/// this order:
///
///     OnAwake, OnShow, OnBecameTopPanel      inside the push, so before the opener can call an `Init`
///     OnBeforeOpenning, OnStart, `onStart`   around the opening
///     OnBeforeClosing, OnClose, `onClose`, `onClosed`, OnAfterClosing
///
/// Templates can wire a button to the actions "Close", "GoBack", "Show", "Hide", "PushPanel:<type>",
/// "ChangeScene:<type>" and "ShowToastMessage:<template>".
class UIPanelController : public Engine::Component, public IBackButtonTarget {
public:
    static constexpr int BACKDROP_DEPTH_2D = -1;
    static constexpr int BACKDROP_DEPTH_3D = 100;

    void Describe(Engine::Fields& fields) override;

    /// A dialog hands back its answer with `onClose.SetResult`, and the opener asks with `onClose.AddForResult`.
    /// The panel has left the stack by the time the two closing lists run.
    Engine::ActionList onStart, onClose, onClosed;

    /// Only the first call counts. `closeImmediate` skips the animation.
    void Close(bool closeImmediate = false);
    bool CanGoBack() override { return true; }
    void GoBack() override { Close(); }

    /// None of these turns false again.
    bool isOpenning() const { return openning; }
    bool isOpened() const { return opened; }
    bool isClosing() const { return closing; }
    bool isClosed() const { return closed; }
    bool willDispose() const { return closing || isDestroyed; }
    /// Set by a derived panel once its own start work is done.
    bool started() const { return hasStarted; }

    const std::string& GetPanelType() const { return panelType; }
    int panelDepth() const { return depth; }
    const UIPanelControllerConfig& GetConfig() const { return config; }
    Engine::Ref<Engine::Widget> GetBackdrop() const;
    virtual std::string GetPanelDescription() const { return {}; }

    /// Called by the navigation controller as the stack changes.
    void OnPanelPushed(const std::string& type, UINavigationController& owner, int panelDepth, int panelZ,
                       std::optional<PanelBackdropType> backdropType = {});
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);
    virtual void OnBecameTopPanel() {}
    void Show();
    void Hide();

protected:
    /// Collects the children that the opening and the closing animate.
    virtual void Prepare();
    virtual void OnAwake() {}
    virtual void OnBeforeOpenning() {}
    virtual void OnStart() {}
    virtual void OnBeforeClosing() {}
    virtual void OnClose() {}
    virtual void OnAfterClosing();

    /// The hide steps come whenever another panel is the top, and `OnHide` only if that one hides those below it.
    virtual void BeforeShow(bool visible);
    virtual void OnShow(bool /*stateChanged*/) {}
    virtual void AfterShow(bool /*visible*/) {}
    virtual void BeforeHide(bool visible);
    virtual void OnHide(bool /*stateChanged*/) {}
    virtual void AfterHide(bool /*visible*/) {}

    /// An override calls its base.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Open();
    void SetStarted() { hasStarted = true; }
    /// Calls `handle` after that many ends of a frame, unless the panel is gone by then.
    Task StartAfterDelay(Engine::Action handle, int frame = 1);

    /// Routes the taps that reach the backdrop to `callback`, on the click or else as the finger goes down. An empty
    /// callback ends that.
    void CatchFallThroughTouchEvent(Engine::Action callback, bool onClick = true);
    /// Puts a backdrop that the caller built behind the panel's widgets.
    void SetBackdrop(Engine::SceneObject& backdrop, bool checkRenderQueueModifiers = false);

    /// The panel's owner; before the push, the scene's controller.
    UINavigationController& navigation() const;
    /// `navigation().PushPanel`, for short.
    template <class T = UIPanelController>
    Engine::Ref<T> PushPanel(const std::string& type, std::optional<PanelBackdropType> backdropType = {}) {
        return PushOnOwner(type, backdropType).template As<T>();
    }

    /// By default the one on the same object.
    Engine::Ref<Engine::Panel> uiPanel;
    Engine::Ref<UINavigationController> navigationController;
    UIPanelControllerConfig config;
    /// They follow the backdrop once there is one.
    std::vector<Engine::Ref<RenderQueueModifier>> renderQueueModifiers;
    /// Deactivated while another panel is the top.
    std::vector<Engine::Ref<Engine::SceneObject>> autoHideTargets;
    bool isDestroyed = false;

private:
    void Awaken();
    void DoOpen();
    void CompleteOpening();
    void CompleteClosing();
    void SetDepth(int newDepth);
    void SetBackdrop(PanelBackdropType type);
    Engine::Ref<UIPanelController> PushOnOwner(const std::string& type, std::optional<PanelBackdropType> backdropType);

    std::string panelType;
    int depth = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> visiableChildren;
    std::vector<Engine::Ref<Engine::Tweener>> uiTweeners;
    std::vector<std::pair<Engine::Ref<Engine::Area>, float>> uiRectOriginAlphas;
    std::vector<Engine::Ref<Engine::SceneObject>> disabledTargets;
    Engine::Ref<Engine::Widget> backdropWidget;
    Engine::Ref<Engine::Button> backdropTouch;
    Task openningTask;
    bool awake = false;
    bool openning = false;
    bool opened = false;
    bool closing = false;
    bool closed = false;
    bool hasStarted = false;
};

/// Until the panel has closed or is gone: `co_await Closed(PushPanel("review"));`.
Engine::Wait Closed(Engine::Ref<UIPanelController> panel);

/// Like `Closed`, and answers what the panel wrote with `onClose.SetResult`; false if it never closed properly.
Engine::Async<bool> ResultOf(Engine::Ref<UIPanelController> panel);

} // namespace Tavrin
