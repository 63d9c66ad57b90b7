#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/scene/Routines.h"

namespace Engine {

class Fields;
class SceneObject;

/// A piece of behaviour or data on a scene object, which owns it.
///
/// The steps below are called by the engine; an exception out of one is logged and the frame goes on. A constructor
/// only sets defaults: it also runs for templates, which never take a step.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& object() const { return *host; }

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return running; }

    /// Lists the authored fields and named actions. An override calls its base first.
    virtual void Describe(Fields&) {}
    /// Runs the action of that name from `Describe`. Answers false when there is none.
    bool RunAction(std::string_view name, const std::string& argument = {});

    /// The routine ends when this component is destroyed or its object deactivated, but not when it is only disabled.
    /// On an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes the component once this frame's steps are done.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    /// Once, as soon as the object is active, enabled or not. Authored fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the frame of the first `OnEnable` and before any of the repeating steps.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Once, and only after `OnCreate`. Handles to the component still work during it.
    virtual void OnDestroy() {}
    /// The application went to the background or came back. Reaches the created components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    enum Step { FRAME, LATE_FRAME, PHYSICS_STEP, STEP_COUNT };
    enum class Stage { Added, Creating, Created, Destroying };

    // The repeating steps. They are private because the defaults take the component off their list.
    virtual void OnFrame() { takesStep[FRAME] = false; }
    virtual void OnLateFrame() { takesStep[LATE_FRAME] = false; }
    virtual void OnPhysicsStep() { takesStep[PHYSICS_STEP] = false; }

    /// Takes whichever of the creation, enable and disable steps the switches now call for.
    void Synchronize();
    void NotifyDestroyed();

    SceneObject* host = nullptr;
    std::unique_ptr<Component> (*factory)() = nullptr;
    std::unique_ptr<Object> routineOwner;
    Stage stage = Stage::Added;
    bool enabledSelf = true;
    bool running = false;
    bool hadFirstFrame = false;
    bool takesStep[STEP_COUNT] = {true, true, true};
    bool listed[STEP_COUNT] = {};
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::unique_ptr<Component>(new T);
}

} // namespace Engine
