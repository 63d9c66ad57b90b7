#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "backend/Server.h"
#include "platform/io/Http.h"

namespace Backend {

/// Runs the game server inside the game, with no port open. With `API_HOST` empty the client's addresses are bare
/// paths: those are answered here, and all others go on to the transport that was installed before.
class EmbeddedTransport : public Engine::HttpTransport {
public:
    enum class Pace {
        /// On a worker thread, so that no frame waits for the disk.
        Background,
        /// Inside the call, so that every reply arrives on the next frame and a scripted run repeats exactly.
        LockStep,
    };

    /// Makes one the program's transport. A store on disk keeps its last good copy beside it, with ".copy" added to its
    /// name unless the settings name another place; a damaged store is set aside and the copy takes its place.
    static std::shared_ptr<EmbeddedTransport> Install(const ServerSettings& settings, Pace pace = Pace::Background);

    EmbeddedTransport(const ServerSettings& settings, Pace pace, std::shared_ptr<Engine::HttpTransport> network);

    void Send(Engine::HttpRequest request, Engine::HttpReply reply) override;

    /// Stands for any path in `AddFault`.
    static constexpr const char* ANY_PATH = "*";

    /// Spoils the next request to `path`, or the next of all with `ANY_PATH`; several faults are used up in order,
    /// those for the very path first. Only "drop-reply" lets the request reach the server. The others are "offline",
    /// "timeout" (which takes the request's whole time-out, on the frame loop's clock), "garbage", and a reply code
    /// such as "500". Throws `std::invalid_argument` for an unknown path or fault.
    void AddFault(const std::string& path, const std::string& fault);

    Server& server() { return *embedded; }

private:
    /// What a spoiled request is answered with, and when.
    struct Fault {
        Engine::HttpResponse response;
        bool reachesServer = false;
        bool waitsForTimeout = false;
    };

    static Fault ParseFault(const std::string& name);
    std::optional<Fault> TakeFault(const std::string& path);
    /// On the worker, or at once in lock-step.
    void Post(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::unique_ptr<Server> embedded;
    std::shared_ptr<Engine::HttpTransport> network;
    std::multimap<std::string, Fault> faults;

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::function<void()>> jobs;
    /// Last, so that it has finished the jobs before anything they use is gone.
    std::jthread worker;
};

} // namespace Backend
