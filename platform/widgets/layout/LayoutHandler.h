#pragma once

namespace Engine {

class SceneObject;

/// Implemented by components that place things just before drawing. Children are laid out before their parent.
class LayoutHandler {
public:
    virtual void OnLayout() = 0;

protected:
    ~LayoutHandler() = default;
};

/// Applies the anchors and layouts of an object and all that is active below it now, for code that must measure them.
void LayOut(SceneObject& object);

} // namespace Engine
