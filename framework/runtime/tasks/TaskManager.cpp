#include "framework/runtime/tasks/TaskManager.h"

namespace Tavrin {

TaskManager::TaskState::TaskState(Engine::Routine routine, const Engine::Object* owner)
    : routine(std::move(routine)), owner(owner), owned(owner != nullptr) {}

void TaskManager::TaskState::Start() {
    running = true;
    instance().StartRoutine(CallWrapper(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
    stopped = true;
    running = false;
}

Engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> state) {
    while (state->Running()) {
        // A routine that starts its own task again must not be resumed from inside itself.
        if (state->paused || state->stepping) {
            co_await Engine::NextFrame();
            continue;
        }
        state->stepping = true;
        const bool waits = state->routine.Step();
        state->stepping = false;
        if (!waits) {
            state->running = false;
            break;
        }

        const Engine::Wait wait = state->routine.wait();
        if (wait.kind != Engine::Wait::Kind::Condition) {
            co_await wait;
            continue;
        }
        // A stopped task's condition is not asked again: what it looks at may be gone.
        do co_await Engine::NextFrame();
        while (state->Running() && wait.keepWaiting());
    }
    state->Finished.Invoke(state->stopped);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Engine::Routine routine, const Engine::Object* owner) {
    return std::make_shared<TaskState>(std::move(routine), owner);
}

} // namespace Tavrin
