/*
 * Finds components under a widget and carries points between the scene camera and the interface
 * camera. A conversion projects a world point with one camera into viewport or screen coordinates
 * and unprojects it with the other. Both SetPosition calls end in PlaceSnapped, which writes the
 * result to the object.
 */
#include "framework/ui/widgets/WidgetUtil.h"

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "platform/render/components/Camera.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/layout/ScrollView.h"
#include "platform/widgets/tweeners/Tweener.h"

using namespace Engine;

namespace Tavrin::WidgetUtil {
namespace {

// Shared by all layers: after the first cached lookup, objects on other layers get that same
// camera too. Pass useCache as false where the layer matters.
Ref<Camera> _CAM2D;

Camera& SceneCamera() {
    // Going through Ref is what raises the error for a missing camera.
    return *Ref(Camera::main());
}

Camera& InterfaceCamera(Receiver ui) {
    return *Ref(GetCamera2D(ui));
}

} // namespace

Camera* GetCamera2D(Receiver ui, bool useCache) {
    if (!useCache) return WidgetRoot::CameraForLayer(ui->layer);
    if (!_CAM2D) _CAM2D = GetCamera2D(ui, false);
    return _CAM2D.get();
}

std::vector<Tweener*> GetTweeners(Receiver root) {
    std::vector<Tweener*> tweeners = SceneObjectExtension::GetAll<Tweener>(root);
    // Sorted by duration plus delay: 1.0 after a delay of 0.5 comes before 1.2 with none. Equal
    // ones keep the order in which they were found.
    std::ranges::stable_sort(tweeners, std::greater(),
                             [](const Tweener* tween) { return tween->duration + tween->delay; });
    return tweeners;
}

std::vector<Area*> GetUIRects(Receiver root) {
    return SceneObjectExtension::GetAll<Area>(root);
}

void CenterOn(ScrollView& scrollView, Receiver target) {
    CenterOn(scrollView, target->position());
}

void CenterOn(ScrollView& scrollView, Vec3 target) {
    scrollView.MoveRelative(scrollView.OffsetToCenter(target));
    scrollView.RestrictWithinBounds(true);
}

Vec3 GetPosition(Receiver ui, Receiver target) {
    return InterfaceCamera(ui).ViewportToWorldPoint(SceneCamera().WorldToViewportPoint(target->position()));
}

void SetPosition(Receiver ui, Receiver target) {
    PlaceSnapped(ui, GetPosition(ui, target));
}

void SetPosition(Receiver ui, Vec3 pos) {
    PlaceSnapped(ui, InterfaceCamera(ui).ViewportToWorldPoint(pos));
}

void PlaceSnapped(Receiver ui, Vec3 point) {
    ui->SetPosition(point);
    // The local position is read back after the world move, so the parent's transform is already
    // taken into account. Rounding goes down, so -3.2 becomes -4.
    ui->SetLocalPosition({glm::floor(Vec2(ui->localPosition())), 0});
}

Vec3 Convert2DTo3D(Receiver o2d, Receiver o3d) {
    // x and y come from o2d, but z from o3d.
    const Vec3 point(Vec2(o2d->position()), o3d->position().z);
    return SceneCamera().ViewportToWorldPoint(InterfaceCamera(o2d).WorldToViewportPoint(point));
}

Vec3 Convert3DTo2D(Receiver o3d, Receiver o2d) {
    return Convert3DTo2D(o3d->position(), o2d);
}

Vec3 Convert3DTo2D(Vec3 p3d, Receiver o2d) {
    return {Vec2(InterfaceCamera(o2d).ScreenToWorldPoint(SceneCamera().WorldToScreenPoint(p3d))), 0};
}

} // namespace Tavrin::WidgetUtil
