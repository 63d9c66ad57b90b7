#pragma once

#include <memory>

#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/base/CallbackList.h"
#include "platform/scene/Async.h"

namespace Tavrin {

/// The object on which every task's routine runs. It outlives scene changes, and so do the tasks.
class TaskManager : public SingletonMB<TaskManager> {
public:
    /// What the copies of one `Task` share.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        TaskState(Engine::Routine routine, const Engine::Object* owner);

        bool Running() const { return running && (!owned || owner); }
        bool Paused() const { return paused; }
        void Start();
        void Stop();
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

        /// Hears whether `Stop` was called.
        Engine::CallbackList<bool> Finished;

    private:
        static Engine::Routine CallWrapper(std::shared_ptr<TaskState> state);

        Engine::Routine routine;
        Engine::Ref<const Engine::Object> owner;
        bool owned;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        bool stepping = false;
    };

    /// Does not create the manager.
    static std::shared_ptr<TaskState> CreateTask(Engine::Routine routine, const Engine::Object* owner = nullptr);
};

} // namespace Tavrin
