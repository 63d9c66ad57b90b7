#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Engine {

/// The owner of all objects, and the lists from which their components are stepped.
/// It is the engine's own: other code uses `Scene` and `FrameLoop`.
class World {
public:
    static World& instance();

    SceneObject& sceneRoot() { return scene; }
    SceneObject& templateRoot() { return templates; }

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunPhysicsStep() { Run(Component::PHYSICS_STEP, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::FRAME, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::LATE_FRAME, &Component::OnLateFrame); }
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Moves the children of an inactive object to the top of the scene, wakes them, and destroys the object.
    void Unwrap(SceneObject& wrapper);

    void DestroyLater(Action destruction);
    void RunDestructions();
    void DestroyScene(bool includeKept);
    /// Keeps a destroyed object's memory until `FreeDestroyed`.
    void Bury(std::unique_ptr<Object> object);
    void FreeDestroyed();

private:
    World();
    void Run(Component::Step step, void (Component::*method)());

    SceneObject scene;
    SceneObject templates;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Component*> stepping[Component::STEP_COUNT];
    std::vector<Action> destructions;
    std::vector<std::unique_ptr<Object>> destroyed;
};

} // namespace Engine
