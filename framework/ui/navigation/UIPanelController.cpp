/*
 * Runs the life of one panel: it collects the children to animate, opens a frame later, reacts as
 * panels above it come and go, and closes once. One-way flags guard each stage, so repeated calls
 * and late tweener callbacks do not run a stage twice. The navigation controller drives it through
 * `OnPanelPushed` and `ApplyTopPanelConfig`, and the panel reports back by toggling the blocker
 * and popping itself. The push sets depth and owner before it builds the backdrop, which reads the
 * owner's stack. `Closed` and `ResultOf` let a coroutine wait for the end.
 */
#include "framework/ui/navigation/UIPanelController.h"

#include "framework/runtime/objects/TransformExtension.h"
#include "framework/runtime/tasks/RoutineUtil.h"
#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/providers/TemplateUtil.h"
#include "framework/ui/widgets/RenderQueueModifier.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/TouchListener.h"
#include "platform/widgets/tweeners/Tweener.h"

namespace Tavrin {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Tweener;

namespace {

constexpr float BACKDROP_OVERHANG = 10;
constexpr float STACKED_VEIL_THROUGH = 0.25f;

// The action is taken by value, since the coroutine outlives the call that started it. With zero
// frames it runs without waiting.
Engine::Routine CallAfterFrameEnds(Engine::Action handle, int frames) {
    for (int i = 0; i < frames; ++i) co_await RoutineUtil::waitForEndOfFrame;
    handle();
}

/// A looping tweener is decoration: it has no end that an opening could wait for.
Tweener* OpeningTweenerOf(const SceneObject& object) {
    for (Tweener* tweener : object.GetComponents<Tweener>())
        if (tweener->style == Tweener::Style::Once) return tweener;
    return nullptr;
}

/// Whether a panel that shows, other than the scene's root, lies under `above`: a dialog on a dialog.
bool PanelBetweenRootAnd(const UINavigationController& owner, const UIPanelController& above) {
    const auto& stack = owner.stack();
    // Entry 0 is the scene's root, so the search starts at 1. The panel itself is passed over, as
    // are those already closing or hidden.
    for (size_t i = 1; i < stack.size(); ++i) {
        const Ref<UIPanelController>& panel = stack[i];
        if (panel && panel.get() != &above && !panel->isClosing() && panel->object().activeInHierarchy()) return true;
    }
    return false;
}

} // namespace

void UIPanelController::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, uiPanel, config, renderQueueModifiers, autoHideTargets, onStart, onClose, onClosed);
    // The lambda is needed because `Close` takes a parameter that the action does not supply.
    fields.AddAction("Close", {this, [this] { Close(); }});
    fields.AddAction("GoBack", {this, &UIPanelController::GoBack});
    fields.AddAction("Show", {this, &UIPanelController::Show});
    fields.AddAction("Hide", {this, &UIPanelController::Hide});
    fields.AddAction("PushPanel", {this, [this](const std::string& type) { PushPanel(type); }});
    fields.AddAction("ChangeScene", {this, [this](const std::string& type) { navigation().ChangeScene(type); }});
    fields.AddAction("ShowToastMessage",
                     {this, [this](const std::string& path) { navigation().ShowToastMessage(path); }});
}

void UIPanelController::OnCreate() {
    Awaken();
}

// Reached from both `OnCreate` and the push, in either order. The flag is set before any work, so
// whichever comes second does nothing.
void UIPanelController::Awaken() {
    if (std::exchange(awake, true)) return;
    if (!uiPanel) uiPanel = SceneObjectExtension::GetOrAddComponent<Engine::Panel>(*this);
    Prepare();
    OnAwake();
}

// Only direct children that are active now are recorded, so a child the template keeps inactive is
// not switched on by the opening. Each child adds at most one tweener, its first that plays once.
void UIPanelController::Prepare() {
    for (SceneObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        visiableChildren.emplace_back(child);
        if (Tweener* tweener = OpeningTweenerOf(*child)) uiTweeners.emplace_back(tweener);
    }
    if (!config.deactivateOnStart) return;
    // The rectangles are gathered while the children are still active, so that theirs are among them.
    for (Engine::Area* area : WidgetUtil::GetUIRects(object()))
        uiRectOriginAlphas.emplace_back(area, std::exchange(area->alpha, 0));
    for (const Ref<SceneObject>& child : visiableChildren) child->SetActive(false);
}

void UIPanelController::OnFirstFrame() {
    if (!config.manuallyStart) Open();
}

void UIPanelController::OnDestroy() {
    isDestroyed = true;
    // An opening still waiting for its frame to end must not run on a destroyed panel.
    openningTask.Stop();
    // What the panel holds may hold the opener in turn, and none of it runs again.
    navigationController = nullptr;
    renderQueueModifiers.clear();
    autoHideTargets.clear();
    onStart.Clear();
    onClose.Clear();
    onClosed.Clear();
    visiableChildren.clear();
    uiTweeners.clear();
    uiRectOriginAlphas.clear();
    backdropWidget = nullptr;
    backdropTouch = nullptr;
    disabledTargets.clear();
}

Task UIPanelController::StartAfterDelay(Engine::Action handle, int frame) {
    return Task(this, CallAfterFrameEnds(std::move(handle), frame));
}

// `openning` turns true at once, though `DoOpen` runs only after the frame ends. Further calls in
// between start no second task.
void UIPanelController::Open() {
    if (!std::exchange(openning, true)) openningTask = StartAfterDelay({this, &UIPanelController::DoOpen});
}

// Undoes what `Prepare` did for `deactivateOnStart`, alphas before activation, so that the
// children wake with their real alpha.
void UIPanelController::DoOpen() {
    if (config.deactivateOnStart) {
        for (const auto& [area, alpha] : uiRectOriginAlphas)
            if (area) area->alpha = alpha;
        // The loop walks a copy, because activating a child can run code that closes the panel,
        // and `CompleteClosing` clears the original list.
        for (const Ref<SceneObject>& child : std::vector(visiableChildren))
            if (child) child->SetActive(true);
    }
    OnBeforeOpenning();

    // A tweener may have gone with its child since `Prepare`. The list must hold live ones only,
    // as `front()` decides when the opening is done.
    std::erase(uiTweeners, nullptr);
    if (uiTweeners.empty()) return CompleteOpening();
    for (const Ref<Tweener>& tweener : uiTweeners) tweener->Replay();
    uiTweeners.front()->onFinished.AddOnce({this, &UIPanelController::CompleteOpening});
}

// A panel can be closed at once while its opening still plays, and the tweener's end then arrives
// here too late to count. `opened` is set last, so `OnStart` and the `onStart` callbacks still see
// `isOpened()` as false.
void UIPanelController::CompleteOpening() {
    if (closed) return;
    if (!config.disableBlockerPanel && navigationController) navigationController->ToggleBlockerPanel(false);
    OnStart();
    onStart.Invoke();
    opened = true;
}

void UIPanelController::Close(bool closeImmediate) {
    isDestroyed = true;
    if (std::exchange(closing, true)) return;
    OnBeforeClosing();

    // The tweeners of a hidden panel stand still, so it cannot wait for them.
    std::erase(uiTweeners, nullptr);
    if (closeImmediate || uiTweeners.empty() || !object().activeInHierarchy()) return CompleteClosing();
    for (const Ref<Tweener>& tweener : uiTweeners) tweener->PlayReverse();
    // The backdrop's fade runs back alongside, but nothing waits for it: the first child tweener
    // alone ends the closing.
    if (Tweener* fade = backdropWidget ? OpeningTweenerOf(backdropWidget->object()) : nullptr) fade->PlayReverse();
    uiTweeners.front()->onFinished.AddOnce({this, &UIPanelController::CompleteClosing});
}

// The order matters to those who wait. `closed` turns true only after `onClose` has run, so
// `ResultOf` finds the answer already written when its wait ends.
void UIPanelController::CompleteClosing() {
    OnClose();
    visiableChildren.clear();
    uiTweeners.clear();
    uiRectOriginAlphas.clear();
    backdropWidget = nullptr;
    backdropTouch = nullptr;

    if (navigationController) navigationController->PopPanel(*this);
    onClose.Invoke();
    onClosed.Invoke();
    OnAfterClosing();
    closed = true;
}

// The lists are emptied after their last use, which lets go of whatever their callbacks captured.
void UIPanelController::OnAfterClosing() {
    onStart.Clear();
    onClose.Clear();
    onClosed.Clear();
}

void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
    // The top panel is recognised by the address of its config, not by its values. The caller has
    // to pass the reference from `GetConfig`, as a copy would make the top panel treat itself as
    // covered.
    if (&topPanelConfig == &config) {
        BeforeShow(object().activeSelf());
        Show();
        AfterShow(object().activeSelf());
    } else {
        BeforeHide(object().activeSelf());
        if (topPanelConfig.hidePreviousPanels) Hide();
        AfterHide(object().activeSelf());
    }
}

void UIPanelController::Show() {
    // The state is read before the change, so `OnShow` learns whether the panel was really hidden.
    // `Hide` does the same for `OnHide`.
    const bool wasHidden = !object().activeSelf();
    object().SetActive(true);
    OnShow(wasHidden);
}

void UIPanelController::Hide() {
    // Leaves before `OnHide` as well. `BeforeHide` has already run by then, so the
    // `autoHideTargets` go inactive even on a panel that always shows.
    if (config.alwaysShow) return;
    const bool wasVisible = object().activeSelf();
    object().SetActive(false);
    OnHide(wasVisible);
}

// Switches back on only what `BeforeHide` switched off. A target that was inactive for its own
// reasons stays so.
void UIPanelController::BeforeShow(bool) {
    for (const Ref<SceneObject>& target : std::exchange(disabledTargets, {}))
        if (target) target->SetActive(true);
}

void UIPanelController::BeforeHide(bool) {
    // When a second panel is pushed on top of the first, the targets are already off. Keeping the
    // earlier list preserves the record of what to restore.
    if (!disabledTargets.empty()) return;
    for (const Ref<SceneObject>& target : autoHideTargets) {
        if (!target || !target->activeSelf()) continue;
        disabledTargets.push_back(target);
        target->SetActive(false);
    }
}

void UIPanelController::OnPanelPushed(const std::string& type, UINavigationController& owner, int panelDepth,
                                      int panelZ, std::optional<PanelBackdropType> backdropType) {
    // A scene wakes from the top down, so a static root may be pushed before its own creation step.
    Awaken();
    panelType = type;
    // Must come before `SetBackdrop`, which looks through the owner's stack to choose the strength
    // of the veil.
    navigationController = owner;
    SetDepth(panelDepth);
    TransformExtension::SetLocalPositionZ(uiPanel, float(panelZ));
    SetBackdrop(backdropType.value_or(config.backdropType));
    // A static root may have opened before a slow scene set-up pushes it, and would then never lift the blocker.
    if (!config.disableBlockerPanel && !opened) owner.ToggleBlockerPanel(true);
}

// The shift is taken before any depth changes. Moving a panel from 5 to 100 gives 95, so an inner
// panel at 8 lands on 103 and stays 3 above.
void UIPanelController::SetDepth(int newDepth) {
    const int shift = newDepth - uiPanel->depth;
    if (config.fixChildPanelDepth)
        for (Engine::Panel* panel : uiPanel->object().GetComponentsInChildren<Engine::Panel>(true))
            panel->depth += shift;
    uiPanel->depth = depth = newDepth;
}

void UIPanelController::SetBackdrop(PanelBackdropType type) {
    const SceneObject* original = type == PanelBackdropType::None ? nullptr : PanelBackdropTemplates::instance()[type];
    if (!original) return;
    SceneObject& backdrop = TemplateUtil::AddChild(object(), *original);
    backdropWidget = backdrop.GetComponent<Engine::Widget>();
    backdropTouch = backdrop.GetComponent<Engine::Button>();
    // A negative inset makes the backdrop reach 10 past each edge of the panel.
    backdropWidget->SetAnchors(Engine::Anchors::Fill(-BACKDROP_OVERHANG));
    SetBackdrop(backdrop);
    // Through a veil as light as the one over the scene, the card of a dialog beneath would still read, its title
    // peeping out around a smaller card on top. Over another dialog, a veil lets through a quarter as much, and the
    // card beneath recedes into the dark.
    if (backdropWidget->color.a > 0 && navigationController && PanelBetweenRootAnd(*navigationController, *this))
        backdropWidget->color.a = 1 - (1 - backdropWidget->color.a) * STACKED_VEIL_THROUGH;

    if (const auto* hitArea = backdrop.GetComponent<Engine::HitArea>(); hitArea && config.fixBackdropSize) {
        // The hit area is measured while the backdrop still fills the panel, before the anchors
        // are cleared. Fractions are cut off, so 1300.6 becomes 1300.
        const Engine::Vec2 size = glm::trunc(hitArea->rect().size());
        backdropWidget->SetAnchors({});
        backdropWidget->size = size;
    }
    for (size_t i = 0; i < renderQueueModifiers.size(); ++i)
        if (renderQueueModifiers[i])
            renderQueueModifiers[i]->target = backdropWidget;
        else
            Engine::Log::Warning(Engine::Format("renderQueueModifiers[{0}] is NULL", i));
}

void UIPanelController::SetBackdrop(SceneObject& backdrop, bool) {
    if (auto* widget = backdrop.GetComponent<Engine::Widget>()) widget->depth = BACKDROP_DEPTH_2D;
    TransformExtension::SetLocalPositionZ(backdrop, BACKDROP_DEPTH_3D);
}

Ref<Engine::Widget> UIPanelController::GetBackdrop() const {
    return backdropWidget;
}

void UIPanelController::CatchFallThroughTouchEvent(Engine::Action callback, bool onClick) {
    // Without a backdrop nothing is registered and the callback is dropped, so this has effect
    // only between the push and the closing.
    if (!backdropTouch) return;
    if (onClick) return backdropTouch->onClick.Set(std::move(callback));
    auto& presses = Engine::TouchListener::Of(backdropTouch->object()).onPress;
    // The empty callback is caught here, because the wrapper below would not be empty itself and
    // would call it on the next press.
    if (!callback) return presses.Clear();
    presses.Set([callback](bool pressed) {
        if (pressed) callback();
    });
}

UINavigationController& UIPanelController::navigation() const {
    return navigationController ? *navigationController : *UINavigationController::instance();
}

// The header only forward-declares the navigation controller, so its `PushPanel` template leaves
// the actual call to this function.
Ref<UIPanelController> UIPanelController::PushOnOwner(const std::string& type,
                                                      std::optional<PanelBackdropType> backdropType) {
    return navigation().PushPanel(type, backdropType);
}

Engine::Wait Closed(Ref<UIPanelController> panel) {
    // The handle is captured by value and tested each time, so a panel destroyed without closing
    // also ends the wait.
    return Engine::While([panel] { return panel && !panel->isClosed(); });
}

Engine::Async<bool> ResultOf(Ref<UIPanelController> panel) {
    // Shared between the coroutine and the callback, as either may outlive the other. A null panel
    // gets no callback and the answer stays false.
    const auto result = std::make_shared<bool>(false);
    if (panel) panel->onClose.AddForResult([result](bool value) { *result = value; });
    co_await Closed(panel);
    co_return *result;
}

} // namespace Tavrin
