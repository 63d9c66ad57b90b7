/*
 * Finds objects by the names that scripts use, and turns objects and script points into screen
 * pixels. A lookup narrows the scene's objects by name and fading, then by what holds them, then
 * by number. Nothing is kept between calls, so each answer is for the current frame.
 */
#include "tools/drive/Screen.h"

#include <algorithm>

#include "framework/ui/navigation/UINavigationController.h"
#include "platform/base/text/NumberText.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/WidgetRoot.h"

using namespace Engine;

namespace Drive::Screen {
namespace {

// One faded ancestor hides everything below it. Alphas are tested one by one and not multiplied,
// so 0.5 under 0.5 still counts as shown.
bool IsFadedOut(const SceneObject& object) {
    const Area* area = object.GetComponent<Area>();
    return (area && area->alpha <= 0) || (object.parent() && IsFadedOut(*object.parent()));
}

} // namespace

std::vector<SceneObject*> FindShown(const std::string& path) {
    // Without a slash this is npos, and adding 1 wraps it to 0, so the whole path becomes the last
    // part.
    const size_t slash = path.rfind('/');
    const std::string last = path.substr(slash + 1);
    const size_t bracket = last.ends_with(']') ? last.find('[') : std::string::npos;
    const std::string name = last.substr(0, bracket);

    std::vector<SceneObject*> found = Scene::Objects();
    std::erase_if(found, [&](const SceneObject* object) { return object->name != name || IsFadedOut(*object); });
    if (slash != std::string::npos) {
        // The path is cut at its last slash, so "a/b/c" first finds every "a/b", and a number may
        // stand on any part, as in "shop[2]/btnBuy".
        const std::vector<SceneObject*> holders = FindShown(path.substr(0, slash));
        std::erase_if(found, [&](const SceneObject* object) {
            return std::ranges::none_of(holders, [&](const SceneObject* holder) { return object->IsInside(*holder); });
        });
    }
    if (bracket == std::string::npos) return found;
    // For "row[2]" this reads one character from index 4. The number counts from 1 among what is
    // left after the holders were applied, and one out of range finds nothing.
    const int number = Parse<int>(last.substr(bracket + 1, last.size() - bracket - 2));
    if (number < 1 || number > int(found.size())) return {};
    return {found[number - 1]};
}

Vec2 CentreOf(const SceneObject& object) {
    const Area* area = object.GetComponent<Area>();
    const Vec3 centre = area ? object.TransformPoint({area->viewRect().center(), 0}) : object.position();
    if (const auto* root = object.GetComponentInParent<WidgetRoot>()) return root->WorldToScreen(centre);
    const Camera* camera = Camera::ForLayer(object.layer);
    // With no camera the point lies outside the screen, so aiming a tap at it fails as off the
    // screen.
    return camera ? Vec2(camera->WorldToScreenPoint(centre)) : Vec2(-1);
}

Vec2 FromScript(double x, double y) {
    // Script points count down from the top and pixels up from the bottom. On a 540 by 960 screen,
    // (540, 1400) becomes (540, 520) on the canvas and then pixel (270, 260).
    return Vec2(x, WidgetRoot::CANVAS.y - y) / WidgetRoot::CANVAS * Vec2(Application::screenSize());
}

std::string Describe() {
    std::string text = "scene " + Scene::name();
    if (const auto navigation = Tavrin::UINavigationController::instance())
        for (const auto& panel : navigation->stack()) text += " > " + (panel ? panel->GetPanelType() : "(destroyed)");
    return text;
}

} // namespace Drive::Screen
