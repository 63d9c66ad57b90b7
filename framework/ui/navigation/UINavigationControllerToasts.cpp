// The navigation controller's toasts.

#include "framework/runtime/objects/TransformExtension.h"
#include "framework/ui/navigation/ToastMessage.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/providers/TemplateUtil.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace Tavrin {

using Engine::SceneObject;

namespace {

constexpr int DEPTH_OF_MISSING_LAYER = 1000;
constexpr int TOAST_DEPTH_STEP = 10;
constexpr float TOAST_CONTAINER_SIDE = 100;

// A null layer, or one whose object carries no panel, counts as depth 1000 and not as the lowest.
// Toasts therefore end up high even when a layer is absent.
int DepthOfLayer(const Engine::Component* layer) {
    const auto* panel = layer ? layer->object().GetComponent<Engine::Panel>() : nullptr;
    return panel ? panel->depth : DEPTH_OF_MISSING_LAYER;
}

} // namespace

// The depth is one step above the higher of the two layers. With the loading panel at 500 and no
// blocker panel, that is max(500, 1000) + 10 = 1010.
void UINavigationController::BuildToastLayer() {
    SceneObject& layer = SceneObject::Create("_PanelToastMessage", &object());
    toastMessageRoot = SceneObject::Create("_Container", &layer);
    SceneObjectExtension::SetLayer(layer, object().layer);
    layer.AddComponent<Engine::Panel>().depth =
        std::max(DepthOfLayer(loadingPanel.get()), DepthOfLayer(blockerPanel.get())) + TOAST_DEPTH_STEP;

    // Each pair is a fraction of the parent and an offset from it. The container spans -50 to 50
    // around the middle and hangs 100 down from the top edge.
    Engine::Anchors topCentre;
    topCentre.left = {0.5f, -TOAST_CONTAINER_SIDE / 2};
    topCentre.right = {0.5f, TOAST_CONTAINER_SIDE / 2};
    topCentre.bottom = {1, -TOAST_CONTAINER_SIDE};
    topCentre.top = {1, 0};
    toastMessageRoot->AddComponent<Engine::Widget>().SetAnchors(topCentre);
}

void UINavigationController::ShowToastMessage(const std::string& message, const SceneObject& toastTemplate, int id) {
    if (!toastTemplate.GetComponent<ToastMessage>())
        return Engine::Log::Error("[TAVRIN::UINavigationController] ShowToastMessage:: no toast on " +
                                  toastTemplate.name);
    const Engine::Ref<ToastMessage> toast =
        TemplateUtil::AddChild(*toastMessageRoot, toastTemplate).GetComponent<ToastMessage>();
    // `AddChild` puts the copy at the container's origin, so the template's own position has to be
    // set again afterwards.
    toast->object().SetLocalPosition(toastTemplate.localPosition());

    // Toasts that are gone leave the list first, since the loop moves each entry without a null
    // check. Older toasts then shift by the new one's height: with three toasts 40 high, the first
    // has moved by -80 and the second by -40.
    std::erase(toastMessages, nullptr);
    for (const auto& older : toastMessages) TransformExtension::AddLocalPositionY(older, -toast->height());
    toastMessages.push_back(toast);

    if (!message.empty()) toast->SetMessage(message, id);
    // The toast is captured by value, because this runs long after the call has returned.
    const auto remove = [this, toast] {
        std::erase(toastMessages, toast);
        toast->Stop();
        toast->object().Destroy();
    };
    toast->Show({toast.get(), remove});
}

void UINavigationController::ShowToastMessage(const std::string& message, const std::string& templatePath, int id) {
    if (const auto toastTemplate = TemplateUtil::Load<SceneObject>(templatePath))
        ShowToastMessage(message, *toastTemplate, id);
}

void UINavigationController::ShowToastMessage(const SceneObject& toastTemplate, int id) {
    ShowToastMessage("", toastTemplate, id);
}

void UINavigationController::ShowToastMessage(const std::string& templatePath, int id) {
    ShowToastMessage("", templatePath, id);
}

void UINavigationController::ClearToastMessages() {
    // The list is emptied before the loop, so a `Stop` that leads back to `remove` erases from the
    // new list and not from the one being walked.
    for (const auto& toast : std::exchange(toastMessages, {}))
        if (toast) toast->Stop();
}

bool UINavigationController::HasToastMessage(int id) const {
    return std::ranges::any_of(toastMessages, [id](const auto& toast) { return toast && toast->id() == id; });
}

} // namespace Tavrin
