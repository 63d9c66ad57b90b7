#pragma once

#include <memory>

#include "platform/base/Delegate.h"
#include "platform/scene/Async.h"

namespace Engine {

struct RunningRoutine;

/// A weak handle on a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : routine(std::move(running)) {}

    bool running() const;
    /// The routine takes no further step. It may stop itself.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// Runs routines on the main loop. The first step runs inside the start call; an exception ends the routine and is
/// logged.
namespace Routines {

/// Runs until it ends or is stopped, across scene loads.
RoutineHandle Start(Routine routine);
/// Also ends with its owner. Unlike `Component::StartRoutine`, it goes on while the owner is inactive.
RoutineHandle Start(const Object* owner, Routine routine);
/// Calls `action` after the wait, unless stopped or the action's owner is gone.
RoutineHandle CallAfter(Wait wait, Action action);

/// Runs both and ends with the first to end, stopping the other. Answers its index, or passes on its exception.
Async<int> WhenAny(Routine first, Routine second);
/// The wait as a routine, for `WhenAny`.
Routine From(Wait wait);

/// For the frame loop alone.
enum class Phase { Frame, EndOfFrame };
void Resume(Phase phase);
void Sweep();
void StopAll();

} // namespace Routines
} // namespace Engine
