#include "backend/front/Workers.h"

#include <algorithm>

#include "backend/Server.h"
#include "backend/front/EventLoop.h"

namespace Backend::Front {
namespace {

/// What any request costs beyond its form's bytes, as its head does on the wire and its answer takes: so many that
/// empty forms are no free turns, few enough that a ping waits for a sliver of a large form of each address, not all.
constexpr uint64_t REQUEST_COST = 1 << 10;

/// What answering `request` costs, by which the addresses take their turns.
uint64_t Cost(const Connection::Request& request) {
    return REQUEST_COST + request.path.size() + request.form.size();
}

} // namespace

Workers::Workers(Server& server, int count) : server(server), mostOnLarge(std::max(1, count / 2)) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Add(EventLoop& loop, uint64_t client, Connection::Request request, std::string peer) {
    {
        const std::lock_guard lock(mutex);
        TakenInTurn<Job>& jobs = request.form.size() >= Quotas::SMALL_REQUEST ? largeJobs : smallJobs;
        const uint64_t cost = Cost(request);
        jobs.Push(peer, {&loop, client, std::move(request), peer}, cost);
    }
    waiting.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    for (bool large = false;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            onLarge -= int(large);
            if (!waiting.wait(lock, stop, [&] { return !smallJobs.empty() || !largeJobs.empty(); }) ||
                stop.stop_requested())
                return;
            // Each kind keeps some of the workers while the other waits, and takes them all when it does not.
            large = !largeJobs.empty() && (smallJobs.empty() || onLarge < mostOnLarge);
            job = (large ? largeJobs : smallJobs).Pop();
            onLarge += int(large);
        }
        std::string envelope;
        {
            // The form goes before the loop learns that its memory is free.
            const Connection::Request request = std::move(job.request);
            envelope = server.Handle(request.path, request.form, job.peer);
        }
        job.loop->Answer(job.client, std::move(envelope));
    }
}

} // namespace Backend::Front
