/*
 * Picks a camera's viewport from configured rules when the component is created. OnCreate tries
 * the rules in their listed order against the screen size and stops at the first that answers; if
 * none does, the camera keeps its viewport.
 */
#include "framework/ui/visual/viewport/CameraViewport.h"

#include "platform/assets/Fields.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Application.h"

using namespace Engine;

namespace Tavrin {

void ViewportRule::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, name, width, height, orientation, offset, isScale);
}

std::optional<Rect> ViewportRule::ViewportFor(Vec2 screen) const {
    const bool turns = orientation != ViewportOrientation::Portrait && orientation != ViewportOrientation::Landscape;
    // The match is exact. A rule of 1080 by 1920 with Both also takes a screen of 1920 by 1080.
    if (screen != Vec2(width, height) && !(turns && screen == Vec2(height, width))) return std::nullopt;
    if (isScale) return offset;

    Rect viewport{0, 0, 1, 1};
    if (offset.x > 0 || offset.width < screen.x) {
        viewport.x = offset.x / screen.x;
        viewport.width = offset.width / screen.x;
    }
    if (offset.y > 0 || offset.height < screen.y) {
        // offset.y counts down from the top while the viewport counts up from the bottom: on a
        // screen 1000 high, y 100 and height 800 give 0.1.
        viewport.y = (screen.y - offset.height - offset.y) / screen.y;
        viewport.height = offset.height / screen.y;
    }
    return viewport;
}

void ViewportConfig::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, rules);
}

void CameraViewport::OnCreate() {
    for (const ViewportRule& rule : ViewportConfig::instance().rules) {
        if (const std::optional<Rect> viewport = rule.ViewportFor(Application::screenSize())) {
            Ref(object().GetComponent<Camera>())->viewport = *viewport;
            return;
        }
    }
}

} // namespace Tavrin
