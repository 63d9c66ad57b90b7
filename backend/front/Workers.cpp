#include "backend/front/Workers.h"

#include "backend/Server.h"
#include "backend/front/EventLoop.h"

namespace Backend::Front {

Workers::Workers(Server& server, int count) : server(server) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Add(EventLoop& loop, uint64_t client, Connection::Request request, std::string peer) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back({&loop, client, std::move(request), std::move(peer)});
    }
    waiting.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            if (!waiting.wait(lock, stop, [&] { return !jobs.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        std::string envelope = server.Handle(job.request.path, job.request.form, job.peer);
        // The form goes before the loop learns that its memory is free.
        job.request = {};
        job.loop->Answer(job.client, std::move(envelope));
    }
}

} // namespace Backend::Front
