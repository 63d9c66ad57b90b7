#pragma once

#include <optional>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/text/TimeSpan.h"
#include "platform/scene/streams/Subscription.h"

namespace Engine {

/// The clock of timed streams. A new one stands still until its owner advances it.
///
/// Jobs run in the order in which they fall due, the oldest first among equals, and a repeating one neither drifts nor
/// loses a turn to a long frame. An exception out of a job is logged.
class Scheduler : public Object {
public:
    /// Follows game time, and runs its jobs at the start of a frame.
    static Scheduler& MainThread();

    Subscription After(TimeSpan delay, Action job);
    /// Throws `std::invalid_argument` unless the period is above zero.
    Subscription Every(TimeSpan period, Action job);

    void Advance(TimeSpan by);

private:
    struct Job {
        TimeSpan due;
        std::optional<TimeSpan> period;
        Action action;
        Subscription subscription;
    };

    Job* NextDue(TimeSpan limit);

    TimeSpan now;
    std::vector<Job> jobs;
};

} // namespace Engine
