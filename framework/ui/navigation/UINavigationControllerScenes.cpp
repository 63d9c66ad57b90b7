// The navigation controller's scene changes and its loading curtain.

#include "framework/runtime/tasks/RoutineUtil.h"
#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/TranstionControllerBase.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/scene/Scene.h"

namespace Tavrin {
namespace {

constexpr const char* CURTAIN_HISTORY_NAME = "CommonLoading";

const SceneInfo* prevSceneInfo = nullptr;
// Both point at rows of the scene table and outlast the controllers. They change only in
// `LeaveFor`, so a first scene that was not reached through `ChangeScene` has no row.
const SceneInfo* currSceneInfo = nullptr;
/// The panel that the next scene is to open.
std::optional<std::string> autoPushPanel;

} // namespace

const SceneInfo* UINavigationController::scene() {
    return currSceneInfo;
}

const SceneInfo* UINavigationController::prevScene() {
    return prevSceneInfo;
}

Engine::CallbackList<>& UINavigationController::onSceneChangeRequested() {
    // Created on first use and never deleted, so services that go away late in the program's exit
    // can still reach it.
    static auto& list = *new Engine::CallbackList<>;
    return list;
}

void UINavigationController::ChangeScene(const std::string& type, bool async) {
    ChangeScene(type, PanelTemplates::UNKNOWN, async);
}

void UINavigationController::ChangeScene(const std::string& type, const std::string& panelType, bool) {
    // This and the toast clearing come before the row is looked up, so they also happen for an
    // unknown type, which then only logs and stays in the scene.
    onSceneChangeRequested().Invoke();
    ClearToastMessages();
    autoPushPanel = panelType == PanelTemplates::UNKNOWN ? std::nullopt : std::optional(panelType);

    const SceneInfo* row = SceneInfos::instance()[type];
    if (!row) return Engine::Log::Error("[TAVRIN::UINavigationController] ChangeScene:: no scene \"" + type + "\"");
    changingScene = true;
    // With a transition, leaving waits for the end of its exit; without one, it happens within
    // this call.
    if (transtionPanel)
        transtionPanel->Exit({this, [this, row] { LeaveFor(*row); }});
    else
        LeaveFor(*row);
}

void UINavigationController::ChangeSceneToTitle(bool async) {
    ChangeScene(SceneInfos::instance().titleSceneType, async);
}

void UINavigationController::ReloadScene(bool async) {
    // Before the first change there is no row, so the engine's name for the scene is looked up as
    // a type; that finds a row only if its `name` is the same.
    ChangeScene(currSceneInfo ? currSceneInfo->name : Engine::Scene::name(), async);
}

void UINavigationController::LeaveFor(const SceneInfo& row) {
    // The rows have to move on first: `usesLoading` below must judge the scene being entered, and
    // `LoadScene` takes its file from `currSceneInfo`.
    prevSceneInfo = std::exchange(currSceneInfo, &row);
    if (usesLoading())
        OpenLoadingPanel(LoadingState::Opening, {this, &UINavigationController::LoadScene});
    else
        LoadScene();
    RecordScene(row.name);
}

void UINavigationController::LoadScene() {
    onBeforeChangeScene.Invoke();
    onBeforeChangeScene.Clear();
    Engine::Scene::Load(currSceneInfo->sceneName);
}

void UINavigationController::OnChangeScene() {
    // Hidden before the row is checked, so that a scene without a row is not left covered.
    if (transtionPanel) transtionPanel->ToggleVisible(false);
    if (!currSceneInfo) return;
    if (usesLoading())
        OpenLoadingPanel(LoadingState::Opened, {this, &UINavigationController::FadeIn});
    else
        FadeIn();
}

void UINavigationController::FadeIn() {
    // Entering switches the overlay's object on, so it has to be hidden again once the fade is
    // over.
    if (transtionPanel) transtionPanel->Enter({this, [this] { transtionPanel->ToggleVisible(false); }});
}

void UINavigationController::OnInitializedScene(Engine::Action callback) {
    if (!currSceneInfo) return callback();
    // The callback is copied into the closure, since the closing of the curtain may end after this
    // method has returned.
    const auto finish = [this, callback] {
        ToggleLoadingPanel(false);
        callback();
    };
    if (usesLoading())
        OpenLoadingPanel(LoadingState::Closing, {this, finish});
    else
        finish();
}

void UINavigationController::AwaitAutoPush() {
    if (!autoPushPanel) return;
    // The curtain goes up here whether or not the scene's row uses loading, and covers the scene
    // until the requested panel has been pushed.
    ToggleLoadingPanel(true);
    const auto push = [this] {
        // The request is emptied as it is taken, so a later scene does not open the same panel
        // again.
        if (const auto type = std::exchange(autoPushPanel, std::nullopt)) PushPanel(*type);
        ToggleLoadingPanel(false);
    };
    rootPanel->onStart.AddOnce({this, push});
}

bool UINavigationController::usesLoading() const {
    return loadingPanel && currSceneInfo && currSceneInfo->useLoading;
}

bool UINavigationController::isCurtainUp() const {
    // Any state but `Closed` counts, so a curtain that is still opening or closing also holds
    // `GoBack` up.
    return loadingPanel && loadingPanel->state() != LoadingState::Closed;
}

void UINavigationController::OpenLoadingPanel(LoadingState state, Engine::Action callback) {
    if (!loadingPanel) return callback();
    loadingPanel->object().SetActive(true);
    loadingPanel->Init(state, std::move(callback));
    // Every state is recorded with a plus, `Closing` too; the "-CommonLoading" entry comes from
    // `ToggleLoadingPanel(false)`.
    RecordPanel(true, CURTAIN_HISTORY_NAME);
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
    if (!loadingPanel) return;
    loadingPanel->object().SetActive(isOn);
    if (isOn) loadingPanel->Init(LoadingState::Opening);
    RecordPanel(isOn, CURTAIN_HISTORY_NAME);
}

Engine::Routine UINavigationController::CurtainReaches(LoadingState state) {
    while (loadingPanel->state() != state) co_await RoutineUtil::waitForEndOfFrame;
    // One more frame end passes even if the state was already reached at the call.
    co_await RoutineUtil::waitForEndOfFrame;
}

// The arguments are taken by value because the coroutine still uses them after its first wait,
// when the caller's own may be gone.
Engine::Async<UINavigationController::PanelRef> UINavigationController::PushPanel(
    std::string type, Engine::Action onLoadingOpened, Engine::Action onLoadingClosed,
    std::optional<PanelBackdropType> backdropType) {
    OpenLoadingPanel(LoadingState::Opening);
    co_await CurtainReaches(LoadingState::Opened);
    onLoadingOpened();

    // A failed push gives an empty handle, which skips the wait below, so the curtain still comes
    // down and the caller gets the empty handle.
    const PanelRef panel = Push(type, backdropType);
    while (panel && !(panel->isOpened() && panel->started())) co_await RoutineUtil::waitForEndOfFrame;
    co_await RoutineUtil::waitForEndOfFrame;

    OpenLoadingPanel(LoadingState::Closing);
    co_await CurtainReaches(LoadingState::Closed);
    ToggleLoadingPanel(false);
    onLoadingClosed();
    co_return panel;
}

} // namespace Tavrin
