/*
 * Answers the client's `/api/` requests from a server in the same process and passes other
 * addresses to the earlier transport. `Send` first looks for a planned fault, then hands the work
 * to `Post`, which runs it at once or queues it for `Work` on the worker thread. The mutex guards
 * only the job queue; `faults` has no lock, so `AddFault` and `Send` belong on one thread.
 */
#include "backend/EmbeddedTransport.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/text/NumberText.h"
#include "platform/scene/Routines.h"

namespace Backend {
namespace {

using namespace Engine;

/// A store on disk keeps its last good copy beside it.
ServerSettings WithCopy(ServerSettings settings) {
    // `server.db` gets `server.db.copy`. A store in memory gets no copy.
    if (settings.lastGoodCopy.empty() && settings.database != ":memory:")
        settings.lastGoodCopy = std::filesystem::path(settings.database) += ".copy";
    return settings;
}

} // namespace

std::shared_ptr<EmbeddedTransport> EmbeddedTransport::Install(const ServerSettings& settings, Pace pace) {
    // The earlier transport is fetched before it is replaced; the other way round, this one would
    // forward to itself.
    auto transport = std::make_shared<EmbeddedTransport>(settings, pace, Http::transport());
    Http::SetTransport(transport);
    return transport;
}

EmbeddedTransport::EmbeddedTransport(const ServerSettings& settings, Pace pace, std::shared_ptr<HttpTransport> network)
    : embedded(std::make_unique<Server>(WithCopy(settings))), network(std::move(network)) {
    // Started before the first `Post`, which looks at `worker` to choose between queueing and
    // running at once.
    if (pace == Pace::Background) worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    // A copy at the start too, so that it holds what the last launch left even before anything changes.
    Post([this] { embedded->KeepCopy(); });
}

void EmbeddedTransport::Send(HttpRequest request, HttpReply reply) {
    if (!request.url.starts_with("/api/")) return network->Send(std::move(request), reply);

    const std::optional<Fault> fault = TakeFault(request.url);
    if (fault && !fault->reachesServer) {
        const Action answer = [reply, response = fault->response] { reply.Finish(response); };
        fault->waitsForTimeout ? void(Routines::CallAfter(RealSeconds(request.timeout), answer)) : answer();
        return;
    }

    Post([this, request = std::move(request), reply, fault] {
        // The server handles the request before the reply is chosen, so with `drop-reply` its
        // changes stay although the client hears of a loss.
        std::string envelope = embedded->Handle(request.url, request.body);
        reply.Finish(fault ? fault->response : HttpResponse::Answer(200, std::move(envelope)));
    });
}

void EmbeddedTransport::Post(std::function<void()> job) {
    if (!worker.joinable()) return job();
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    wakeUp.notify_one();
}

void EmbeddedTransport::AddFault(const std::string& path, const std::string& fault) {
    if (path != ANY_PATH && !Server::Serves(path)) throw std::invalid_argument("The server has no path " + path);
    faults.emplace(path, ParseFault(fault));
}

EmbeddedTransport::Fault EmbeddedTransport::ParseFault(const std::string& name) {
    if (name == "drop-reply") return {.response = HttpResponse::Lost("The reply was lost"), .reachesServer = true};
    if (name == "offline") return {HttpResponse::Failure("The server cannot be reached")};
    if (name == "timeout") return {.response = HttpResponse::TimedOut(), .waitsForTimeout = true};
    if (name == "garbage") return {HttpResponse::Answer(200, "<html>Not a reply</html>")};
    // `500` becomes a refusal with that code inside an HTTP 200 answer, not an HTTP status of 500.
    if (const auto code = TryParse<int>(name, Culture::Invariant()))
        return {HttpResponse::Answer(200, Wire::Refuse({Code(*code), "a fault was asked for"}))};
    throw std::invalid_argument(name + " is not drop-reply, offline, timeout, garbage or a reply code");
}

std::optional<EmbeddedTransport::Fault> EmbeddedTransport::TakeFault(const std::string& path) {
    // Equal keys keep their order of insertion, so the lower bound is the oldest fault. With no
    // match it is a later key or the end, which the condition rejects.
    for (const std::string& key : {path, std::string(ANY_PATH)})
        if (const auto first = faults.lower_bound(key); first != faults.end() && first->first == key)
            return std::move(faults.extract(first).mapped());
    return std::nullopt;
}

void EmbeddedTransport::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while jobs remain, so the queue is emptied
    // before the thread ends.
    while (wakeUp.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the job runs, so that `Post` does not wait for it.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Backend
