/*
 * Runs jobs by moving its own clock from one due time to the next. Advance searches the unsorted
 * list afresh after each job, so jobs that were added or ended by a job count at once. The
 * main-thread instance is advanced by game time.
 */
#include "platform/scene/streams/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {

Scheduler& Scheduler::MainThread() {
    static Scheduler& instance = []() -> Scheduler& {
        auto* scheduler = new Scheduler;
        scheduler->now = TimeSpan::FromSeconds(Time::now());
        FrameLoop::On(FrameLoop::Phase::Input).Add([scheduler] {
            scheduler->Advance(TimeSpan::FromSeconds(Time::now()) - scheduler->now);
        });
        return *scheduler;
    }();
    return instance;
}

Subscription Scheduler::After(TimeSpan delay, Action job) {
    return jobs.emplace_back(Job{now + std::max(delay, TimeSpan()), std::nullopt, std::move(job)}).subscription;
}

Subscription Scheduler::Every(TimeSpan period, Action job) {
    // With a period of zero, the loop in Advance would never get past the job.
    if (period <= TimeSpan()) throw std::invalid_argument("A period must be above zero");
    return jobs.emplace_back(Job{now + period, period, std::move(job)}).subscription;
}

void Scheduler::Advance(TimeSpan by) {
    const TimeSpan end = now + by;
    while (Job* job = NextDue(end)) {
        // Jobs see their exact due time: a period of 0.1 s advanced by 0.35 s runs at 0.1, 0.2 and
        // 0.3, and is next due at 0.4.
        now = job->due;
        const Action action = job->action; // It may add jobs, which moves this one.
        if (job->period)
            job->due = now + *job->period;
        else
            job->subscription.Dispose();
        Log::Guard(action);
    }
    now = end;
}

Scheduler::Job* Scheduler::NextDue(TimeSpan limit) {
    std::erase_if(jobs, [](const Job& job) { return !job.subscription.active() || !job.action; });
    // The first of equal elements is found, and jobs stay in the order they were added, so the
    // oldest wins.
    const auto first = std::ranges::min_element(jobs, {}, &Job::due);
    return first != jobs.end() && first->due <= limit ? &*first : nullptr;
}

} // namespace Engine
