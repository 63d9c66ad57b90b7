/*
 * Finds or adds an object's listener, and gives it a hit area on creation so that touches can
 * reach the object.
 */
#include "platform/widgets/input/TouchListener.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/input/HitArea.h"

namespace Engine {

TouchListener& TouchListener::Of(SceneObject& object) {
    auto* found = object.GetComponent<TouchListener>();
    return found ? *found : object.AddComponent<TouchListener>();
}

void TouchListener::OnCreate() {
    HitArea::Of(object());
}

} // namespace Engine
