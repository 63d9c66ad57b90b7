/*
 * Keeps the started routines in a list and steps them when their waits are over. Start takes the
 * first step itself and lists what still runs; Resume then goes through the list for one phase of
 * the frame. Stopping a routine or losing its owner merely makes it count as ended, and Sweep
 * later frees it.
 */
#include "platform/scene/Routines.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Future.h"
#include "platform/scene/Time.h"

namespace Engine {

struct RunningRoutine {
    Routine routine;
    Ref<const Object> owner;
    bool owned = false;
    bool ended = false;
    bool stepping = false;
    int64_t waitFrame = 0;
    double deadline = 0;

    // The separate flag tells a routine that had no owner from one whose owner is gone.
    bool running() const { return !ended && (!owned || owner); }

    void Step() {
        bool waits = false;
        stepping = true;
        Log::Guard([&] { waits = routine.Step(); });
        stepping = false;
        // A step that throws leaves `waits` false and so ends the routine. The `|=` keeps a Stop
        // that the routine called on itself before its next wait.
        ended |= !waits;
        if (ended) return;
        const Wait& wait = routine.wait();
        // Seconds(0.5f) awaited at game time 10 gives a deadline of 10.499999. Waits without a
        // time get one too, but IsDue does not read it.
        waitFrame = Time::frameCount();
        // The slack keeps the rounding of summed frame times from costing a whole frame.
        deadline = (wait.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now()) + wait.seconds - 1e-6;
    }

    bool IsDue(Routines::Phase phase) const {
        using enum Wait::Kind;
        const Wait& wait = routine.wait();
        // No frame test here: a routine that awaits this before the draw goes on in the same
        // frame.
        if (wait.kind == EndOfFrame) return phase == Routines::Phase::EndOfFrame;
        // The frame in which the wait began does not count, which is why zero seconds still last
        // until the next one.
        if (phase != Routines::Phase::Frame || Time::frameCount() == waitFrame) return false;
        switch (wait.kind) {
            case GameTime: return Time::now() >= deadline;
            case RealTime: return Time::realNow() >= deadline;
            case Condition: return !wait.keepWaiting();
            default: return true;
        }
    }
};

namespace {

using RoutineList = std::vector<std::shared_ptr<RunningRoutine>>;

RoutineList& started() {
    static RoutineList& list = *new RoutineList;
    return list;
}

Routine WaitThenCall(Wait wait, Action action) {
    co_await wait;
    action();
}

using Finish = std::pair<int, std::exception_ptr>;

// Passes the outcome on as a value, exception included, so that the routine in WhenAny can rethrow
// it. The slower runner's Set changes nothing.
Routine Race(Routine routine, int index, Future<Finish> winner) {
    std::exception_ptr error;
    try {
        co_await routine;
    } catch (...) {
        error = std::current_exception();
    }
    winner.Set({index, error});
}

} // namespace

Wait Until(std::function<bool()> condition) {
    return While(std::not_fn(std::move(condition)));
}

bool RoutineHandle::running() const {
    const auto target = routine.lock();
    return target && target->running();
}

// Marks the routine and no more. Its locals live until Sweep, so a routine can stop itself while
// its own code is running.
void RoutineHandle::Stop() const {
    if (const auto target = routine.lock()) target->ended = true;
}

namespace Routines {

RoutineHandle Start(Routine routine) {
    return Start(nullptr, std::move(routine));
}

RoutineHandle Start(const Object* owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, owner != nullptr});
    if (running->running()) running->Step();
    // Listed after its first step, so routines started within that step stand ahead of it.
    if (running->running()) started().push_back(running);
    return RoutineHandle(running);
}

RoutineHandle CallAfter(Wait wait, Action action) {
    return Start(WaitThenCall(std::move(wait), std::move(action)));
}

Async<int> WhenAny(Routine first, Routine second) {
    const Future<Finish> winner;
    const Object race; // Both runners end when this routine does, however it ends.
    Start(&race, Race(std::move(first), 0, winner));
    // The first may end inside its Start call, for instance on a condition that is already met.
    // The second is then not started at all, and the answer is 0.
    if (!winner.ready()) Start(&race, Race(std::move(second), 1, winner));
    const Finish finish = co_await winner.Get();
    if (finish.second) std::rethrow_exception(finish.second);
    co_return finish.first;
}

Routine From(Wait wait) {
    co_await wait;
}

void Resume(Phase phase) {
    // The count is fixed beforehand, so routines started during the pass wait for a later one.
    // Indexing survives growth of the list, but a Sweep during the pass would shift the entries.
    for (size_t i = 0, count = started().size(); i < count; ++i) {
        RunningRoutine& routine = *started()[i];
        if (!routine.running() || routine.stepping) continue;
        bool due = false;
        // A condition that throws ends its routine. One that stops the routine is caught by the
        // second running() test below.
        routine.ended |= !Log::Guard([&] { due = routine.IsDue(phase); });
        if (due && routine.running()) routine.Step();
    }
}

void Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start or end others.
    RoutineList ended;
    std::erase_if(started(), [&](const auto& routine) {
        if (!routine->running()) ended.push_back(routine);
        return !routine->running();
    });
}

void StopAll() {
    for (const auto& routine : started()) routine->ended = true;
    Sweep();
}

} // namespace Routines
} // namespace Engine
