#pragma once

#include <memory>

#include "framework/runtime/tasks/TaskManager.h"

namespace Tavrin {

/// A handle on a routine that runs on the `TaskManager`, whatever happens to the scene or to its starter's object.
///
/// Copies share the task, and dropping them leaves it running. The first step runs inside `Start`. A default handle
/// has no task: it is not running, and stopping it does nothing.
class Task {
public:
    Task() = default;
    explicit Task(Engine::Routine routine, bool autoStart = true) : Task(nullptr, std::move(routine), autoStart) {}
    /// Takes no further step once `owner` is destroyed. This is the form for a member routine.
    Task(const Engine::Object* owner, Engine::Routine routine, bool autoStart = true)
        : task(TaskManager::CreateTask(std::move(routine), owner)) {
        if (autoStart) Start();
    }

    explicit operator bool() const { return task != nullptr; }
    bool Running() const { return task && task->Running(); }
    bool Paused() const { return task && task->Paused(); }

    void Start() const {
        if (task) task->Start();
    }
    /// The routine takes no further step. `Finished` follows when its present wait runs out.
    void Stop() const {
        if (task) task->Stop();
    }
    /// A wait that has begun still runs out.
    void Pause() const {
        if (task) task->Pause();
    }
    void Unpause() const {
        if (task) task->Unpause();
    }

    /// Hears whether the task was stopped, as against having run to its end. The handle must have a task.
    Engine::CallbackList<bool>& Finished() const { return task->Finished; }

private:
    std::shared_ptr<TaskManager::TaskState> task;
};

} // namespace Tavrin
