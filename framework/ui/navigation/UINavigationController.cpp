/*
 * Keeps the scene's panels in a vector, bottom first, and takes each through its push, its time on
 * top and its removal. A push finds the template, adds it as a child, applies its configuration to
 * the stack and then places it; a pop removes, lowers the depth counter and reveals what is now on
 * top. `topType` and `dynamicDepth` have to follow each such change. The current controller and
 * the histories are shared by the whole program, so the histories run on from scene to scene.
 */
#include "framework/ui/navigation/UINavigationController.h"

#include <stdexcept>

#include "framework/ui/navigation/PanelTemplates.h"
#include "framework/ui/navigation/TranstionControllerBase.h"
#include "framework/ui/providers/TemplateUtil.h"
#include "platform/scene/Application.h"
#include "platform/widgets/WidgetRoot.h"

namespace Tavrin {

using PanelRef = UINavigationController::PanelRef;

namespace {

constexpr const char* NO_ROOT_PANEL = "No root panel found.";

Engine::Ref<UINavigationController> sceneController;
UINavigationController::History navigationHistory(40), sceneHistory(10), panelHistory(20);

// A missing row and a template that fails to load end in the same log entry and null, before
// `Push` has changed anything.
const Engine::SceneObject* FindPanelTemplate(const std::string& type) {
    const PanelTemplate* row = PanelTemplates::instance()[type];
    if (row)
        if (const auto panel = TemplateUtil::Load<UIPanelController>(row->templatePath)) return &panel->object();
    Engine::Log::Error("[TAVRIN::UINavigationController] PushPanel:: no template for the panel \"" + type + "\"");
    return nullptr;
}

/// True from the push, which switched the blocker on, until the end of the opening.
bool HoldsBlocker(const PanelRef& panel) {
    return !panel->isOpened() && !panel->GetConfig().disableBlockerPanel;
}

} // namespace

Engine::Ref<UINavigationController> UINavigationController::instance() {
    return sceneController;
}

void UINavigationController::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, useManualAwake, isDynamicRoot, rootPanelType, transtionPanel, loadingPanel, blockerPanel);
    // For the widgets of a scene that lie outside its panels; inside one, its panel answers first.
    using Engine::Fields;
    fields.AddAction("PushPanel", Fields::NamedAction(this, [this](const std::string& type) { PushPanel(type); }));
    fields.AddAction("PopPanel", Engine::Action(this, [this] { PopPanel(); }));
    fields.AddAction("PopToPanel", Fields::NamedAction(this, [this](const std::string& type) { PopToPanel(type); }));
    fields.AddAction("PopToRootPanel", Engine::Action(this, [this] { PopToRootPanel(); }));
    fields.AddAction("GoBack", Engine::Action(this, &UINavigationController::GoBack));
    fields.AddAction("ChangeScene", Fields::NamedAction(this, [this](const std::string& type) { ChangeScene(type); }));
    fields.AddAction("ChangeSceneToTitle", Engine::Action(this, [this] { ChangeSceneToTitle(); }));
    fields.AddAction("ReloadScene", Engine::Action(this, [this] { ReloadScene(); }));
    fields.AddAction("ShowToastMessage",
                     Fields::NamedAction(this, [this](const std::string& path) { ShowToastMessage(path); }));
    fields.AddAction("ClearToastMessages", Engine::Action(this, &UINavigationController::ClearToastMessages));
    fields.AddAction("ManualAwake", Engine::Action(this, &UINavigationController::ManualAwake));
    fields.AddAction("ToggleBlockerPanel", Fields::NamedAction(this, [this](const std::string& isOn) {
                         ToggleBlockerPanel(isOn == "true");
                     }));
    fields.AddAction("OnChangeScene", Engine::Action(this, &UINavigationController::OnChangeScene));
    fields.AddAction("OnInitializedScene", Engine::Action(this, [this] { OnInitializedScene(); }));
    fields.AddAction("OpenLoadingPanel", Fields::NamedAction(this, [this](const std::string& state) {
                         OpenLoadingPanel(LoadingStateNamed(state));
                     }));
    fields.AddAction("ToggleLoadingPanel", Fields::NamedAction(this, [this](const std::string& isOn) {
                         ToggleLoadingPanel(isOn == "true");
                     }));
}

void UINavigationController::OnCreate() {
    sceneController = this;
    BuildToastLayer();
    // The scene's set-up may have called `ManualAwake` already, and a second run would put another
    // root on the stack.
    if (!useManualAwake && !initialized) ManualAwake();
}

void UINavigationController::ManualAwake() {
    // The scene's own set-up may get here before this component's creation step.
    sceneController = this;
    if (isDynamicRoot)
        PushPanel(rootPanelType);
    else
        SetStaticRoot();
    initialized = true;
}

Engine::WidgetRoot* UINavigationController::uiRoot() const {
    return object().GetComponent<Engine::WidgetRoot>();
}

void UINavigationController::SetStaticRoot() {
    rootPanel = object().GetComponentInChildren<UIPanelController>();
    if (!rootPanel) throw std::logic_error(NO_ROOT_PANEL);
    topType = PanelTemplates::STATIC;
    // A static root is recorded by its object name: one called "Main" appears as "+$Main".
    RecordPanel(true, "$" + rootPanel->object().name);
    // The counter starts at 50, so the root gets depth 55, below the first pushed panel at 155.
    Place(*rootPanel, PanelTemplates::STATIC, staticDepth += STEP_PANEL_DEPTH_2D, {});
    AwaitAutoPush();
}

PanelRef UINavigationController::Push(const std::string& type, std::optional<PanelBackdropType> backdropType) {
    const Engine::SceneObject* original = FindPanelTemplate(type);
    if (!original) return nullptr;
    topType = type;
    const PanelRef panel = TemplateUtil::AddChild(object(), *original).GetComponent<UIPanelController>();
    // Without a static root, the first pushed panel becomes the root, and `PopPanel` throws until
    // there is one.
    if (!rootPanel) rootPanel = panel;

    // The new panel is not in `panels` yet, so this reaches only the older ones; the next line
    // gives the new panel its own configuration.
    ApplyToStack(panel->GetConfig());
    panel->ApplyTopPanelConfig(panel->GetConfig());
    RecordPanel(true, type);
    // The counter is raised before it is used: from 150, the first panel gets 155 and the second
    // 160.
    Place(*panel, type, dynamicDepth += STEP_PANEL_DEPTH_2D, backdropType);
    return panel;
}

void UINavigationController::Place(UIPanelController& panel, const std::string& type, int depth,
                                   std::optional<PanelBackdropType> backdropType) {
    panels.emplace_back(panel);
    // The panel is already in the vector and so counts itself: the first on the stack gets -600,
    // the second -1200.
    panel.OnPanelPushed(type, *this, depth, int(panels.size()) * STEP_PANEL_DEPTH_3D, backdropType);
    panel.OnBecameTopPanel();
}

PanelRef UINavigationController::PushPanel(const std::string& type,
                                           const Engine::Delegate<void(UIPanelController&)>& onPushed,
                                           std::optional<PanelBackdropType> backdropType) {
    const PanelRef panel = Push(type, backdropType);
    // Runs once the panel is placed and has become the top, and not at all if the push failed.
    if (panel) onPushed(*panel);
    return panel;
}

PanelRef UINavigationController::PopPanel() {
    return PopPanel(topPanel());
}

PanelRef UINavigationController::PopPanel(const PanelRef& panel) {
    if (!rootPanel) throw std::logic_error(NO_ROOT_PANEL);
    if (!panel || std::ranges::count(panels, panel) == 0) return nullptr;
    const bool wasTop = panel == topPanel();
    const PanelRef removed = Remove(panel);
    // Taking a panel from the middle leaves the top and the counter alone. With panels at 155, 160
    // and 165, removing the one at 160 keeps the counter at 165, so the next push still lies above
    // the top.
    if (!wasTop) return removed;
    dynamicDepth -= STEP_PANEL_DEPTH_2D;
    RevealTop();
    return removed;
}

std::vector<PanelRef> UINavigationController::PopToPanel(const std::string& type) {
    // The search goes by removal: if no panel has this type, the whole stack goes, root included.
    // If the top already has it, nothing is removed, but the top is still told again that it
    // became the top.
    std::vector<PanelRef> removed = PopWhile([&] { return !panels.empty() && panels.back()->GetPanelType() != type; });
    RevealTop();
    return removed;
}

std::vector<PanelRef> UINavigationController::PopToRootPanel() {
    // Above a static root the counter returns to 150 and the next panel gets 155. Above a pushed
    // root at 155 it stays at 155, and the next gets 160.
    std::vector<PanelRef> removed = PopWhile([&] { return panels.size() > 1; });
    // A root pushed from the panel table has a pushed panel's depth, and what it holds lies deeper still: counting from
    // the start again would put the next panel level with the root, beneath what the root holds.
    dynamicDepth = std::max(DYNAMIC_PANEL_DEPTH_2D, panels.empty() ? 0 : panels.front()->panelDepth());
    RevealTop();
    return removed;
}

// Tests the condition again after each removal and answers the panels topmost first. Revealing is
// left to the caller, so the panels in between are never told that they became the top.
std::vector<PanelRef> UINavigationController::PopWhile(const std::function<bool()>& condition) {
    std::vector<PanelRef> removed;
    while (condition()) {
        removed.push_back(Remove(panels.back()));
        dynamicDepth -= STEP_PANEL_DEPTH_2D;
    }
    return removed;
}

// The handle is taken by value because `PopWhile` passes `panels.back()`, an element that the
// erase below removes from the vector.
PanelRef UINavigationController::Remove(PanelRef panel) {
    std::erase(panels, panel);
    RecordPanel(false, panel->GetPanelType());
    // The panel lasts until this frame's steps are done, so it can still be asked about the
    // blocker below and handed back to the caller.
    panel->object().Destroy();
    // Its opening will never end, and nothing else would take the blocker down.
    if (blockerOn && HoldsBlocker(panel) && std::ranges::none_of(panels, HoldsBlocker)) ToggleBlockerPanel(false);
    return panel;
}

void UINavigationController::RevealTop() {
    const PanelRef top = topPanel();
    // With an empty stack, `topType` keeps the type of the last top.
    if (!top) return;
    topType = top->GetPanelType();
    ApplyToStack(top->GetConfig());
    top->OnBecameTopPanel();
}

void UINavigationController::ApplyToStack(const UIPanelControllerConfig& topPanelConfig) {
    // The loop walks a copy, topmost first, so it holds even if a panel changes the stack while it
    // takes the configuration.
    for (const PanelRef& panel : std::vector(panels.rbegin(), panels.rend()))
        panel->ApplyTopPanelConfig(topPanelConfig);
}

bool UINavigationController::isStaticPanelTop() const {
    return topType == PanelTemplates::STATIC;
}

bool UINavigationController::hasOpenedPanel() const {
    return std::ranges::any_of(panels,
                               [](const auto& panel) { return panel->GetPanelType() != PanelTemplates::STATIC; });
}

PanelRef UINavigationController::GetPanel(const std::string& type, bool reverse) const {
    PanelRef found;
    // Each match replaces the one before, so the highest wins; with `reverse` the first match
    // stays. For the types A, B, A the answer is the third panel, or the first with `reverse`.
    for (const PanelRef& panel : panels)
        if (panel->GetPanelType() == type && !(reverse && found)) found = panel;
    return found;
}

void UINavigationController::GoBack() {
    // The blocker is on while a panel opens, so going back cannot remove a panel halfway through
    // its opening.
    if (blockerOn) return;
    // A root pushed from the panel table counts as opened, so its own `CanGoBack` decides. Only a
    // lone static root or an empty stack gets to the scene cases below.
    if (hasOpenedPanel()) {
        // If the curtain is up or the panel refuses, the request ends here and does not pass on to
        // the scene.
        if (!isCurtainUp() && topPanel()->CanGoBack()) PopPanel();
    } else if (!scene() || !scene()->canGoBack) {
        Engine::Application::Quit();
    } else if (!usesLoading() || !isCurtainUp()) {
        // A raised curtain holds this back only when the present scene's row uses loading.
        ChangeScene(scene()->backScene);
    }
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
    // Without a blocker panel the flag stays false, so `GoBack` is never held up by it.
    if (!blockerPanel) return;
    blockerOn = isOn;
    blockerPanel->object().SetActive(isOn);
    RecordPanel(isOn, "CommonBlocker");
}

Engine::SceneObject* UINavigationController::GetBlockerPanel() const {
    return blockerPanel ? &blockerPanel->object() : nullptr;
}

void UINavigationController::RecordPanel(bool isOn, const std::string& name) {
    // Opening the type "error" adds "PNL:+error" to the joint history and "+error" to the panel
    // history.
    const std::string entry = (isOn ? "+" : "-") + name;
    navigationHistory.Add("PNL:" + entry);
    panelHistory.Add(entry);
}

void UINavigationController::RecordScene(const std::string& type) {
    navigationHistory.Add("SCN:" + type);
    sceneHistory.Add(type);
}

const UINavigationController::History& UINavigationController::GetNavigationHistory() {
    return navigationHistory;
}

const UINavigationController::History& UINavigationController::GetSceneHistory() {
    return sceneHistory;
}

const UINavigationController::History& UINavigationController::GetPanelHistory() {
    return panelHistory;
}

} // namespace Tavrin
