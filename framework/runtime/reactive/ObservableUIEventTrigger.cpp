/*
 * Answers whether the object may send input now, and closes the streams when the trigger goes.
 */
#include "framework/runtime/reactive/ObservableUIEventTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Volume.h"
#include "platform/widgets/input/HitArea.h"

namespace Tavrin::Reactive {

bool ObservableUIEventTrigger::isColliderEnabled() const {
    // A disabled volume settles the answer; an enabled hit area beside it is not asked.
    if (const auto* volume = object().GetComponent<Engine::Volume>()) return volume->enabled();
    if (const auto* area = object().GetComponent<Engine::HitArea>()) return area->enabled();
    const auto* collider = object().GetComponent<Engine::Collider>();
    return collider && collider->enabled();
}

void ObservableUIEventTrigger::RaiseOnCompletedOnDestroy() {
    const auto complete = [](const auto&... subjects) { (subjects.OnCompleted(), ...); };
    // A subject left out of this list would never tell its subscribers that it has ended.
    complete(onSubmit, onClick, onDoubleClick, onHover, onPress, onSelect, onScroll, onDragStart, onDrag, onDragOver,
             onDragOut, onDragEnd, onDrop, onKey, onTooltip);
}

} // namespace Tavrin::Reactive
