/*
 * Projects a scene point into the interface on each frame and puts the widget there. The cameras
 * come from Init or, where still unset, are looked up on the first frame; until both exist the
 * widget stays put.
 */
#include "framework/ui/widgets/UIFollowPosition.h"

#include "framework/ui/widgets/WidgetUtil.h"
#include "platform/assets/Fields.h"

using namespace Engine;

namespace Tavrin {

void UIFollowPosition::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, target, cam3D, cam2D);
}

void UIFollowPosition::Init(Vec3 point) {
    Init(point, Camera::main(), WidgetUtil::GetCamera2D(*this, false));
}

void UIFollowPosition::Init(Vec3 point, Camera* sceneCamera, Camera* interfaceCamera) {
    target = point;
    Init(sceneCamera, interfaceCamera);
}

void UIFollowPosition::Init(Camera* sceneCamera, Camera* interfaceCamera) {
    cam3D = sceneCamera;
    cam2D = interfaceCamera;
}

void UIFollowPosition::OnFirstFrame() {
    if (!cam3D) cam3D = Camera::main();
    // Skips the shared cache, which may hold another layer's camera.
    if (!cam2D) cam2D = WidgetUtil::GetCamera2D(*this, false);
}

void UIFollowPosition::OnFrame() {
    if (cam3D && cam2D)
        WidgetUtil::PlaceSnapped(*this, cam2D->ViewportToWorldPoint(cam3D->WorldToViewportPoint(target)));
}

} // namespace Tavrin
