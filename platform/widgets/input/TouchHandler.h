#pragma once

#include <string>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace Engine {

class SceneObject;

enum class Key { Escape, Backspace, Return };
ENGINE_ENUM(Key, Escape, Backspace, Return)

/// Implemented by components that want input. Every such component of the object that was hit gets each notice,
/// enabled or not. Keys and text go to the selected object, which is the one pressed last.
class TouchHandler {
public:
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release, unless the touch scrolled a list or ended off the object.
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnTooltip(bool /*show*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    /// Notches of the wheel; positive is up.
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnDragStart() {}
    /// In pixels.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    virtual void OnDrop(SceneObject* /*dragged*/) {}
    virtual void OnKey(Key) {}
    virtual void OnInput(const std::string& /*text*/) {}
    virtual void OnSubmit() {}

protected:
    ~TouchHandler() = default;
};

} // namespace Engine
