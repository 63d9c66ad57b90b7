#pragma once

#include <vector>

#include "game/play/stage/behaviours/VBehaviour.h"
#include "game/play/stage/triggers/VTrigger.h"

/// Starts a behaviour from its beginning.
class StartTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void StartAction() override;

private:
    Engine::Ref<VBehaviour> target;
    /// Without it, a repeating trigger leaves a running behaviour alone.
    bool forceStart = true;
};

/// Makes a behaviour ready or idle; a repeating one alternates.
class ToggleReadyTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void StartAction() override;

private:
    Engine::Ref<VBehaviour> target;
    bool ready = true;
};

/// Switches an object on or off; a repeating one alternates.
class ToggleTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void StartAction() override;

private:
    Engine::Ref<Engine::SceneObject> target;
    bool active = true;
};

/// Like `ToggleTrigger`, for several objects, but it can be touched only after `startAfter` seconds of play.
class TimeTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void StartAction() override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    bool active = true;
    RunningTime time;
    bool isTiming = false;
};

/// Turns the page of the stage tutorial, and makes the next such trigger touchable.
class TutorialTrigger : public VTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void StartAction() override;

    /// Receives `targetPageIndex`.
    Engine::Delegate<void(int)> onAction;

private:
    int targetPageIndex = -1;
    Engine::Ref<Engine::SceneObject> nextTrigger;
};
