#include "platform/widgets/layout/LayoutHandler.h"

#include "platform/widgets/WidgetRoot.h"

namespace Engine {
namespace {

void LayOutChildren(SceneObject& object) {
    for (int i = 0; i < object.childCount(); ++i) {
        SceneObject& child = object.child(i);
        // What another camera shows, such as a play field, may be large and holds no widgets.
        if (child.layer == object.layer || child.layer == 0) LayOut(child);
    }
    object.Notify<LayoutHandler>([](LayoutHandler& handler) { handler.OnLayout(); });
}

} // namespace

void LayOut(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    Area* area = object.GetComponent<Area>();
    if (area) area->ApplyAnchors();
    const Vec2 sizeBefore = area ? area->size : Vec2();
    LayOutChildren(object);

    // An area that follows its content changes the places of itself and of whatever is anchored to it.
    if (area && area->size != sizeBefore) {
        area->ApplyAnchors();
        LayOutChildren(object);
    }
}

} // namespace Engine
