#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/ServerSettings.h"
#include "backend/front/Connection.h"

namespace Backend {
class Server;
}

namespace Backend::Front {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Waits on a listening socket and all its connections on one thread, and has the server answer their requests on a
/// few others, until it is destroyed.
class EventLoop {
public:
    /// Takes over `listener`, which already listens. With `tls` null the connections are in the clear.
    EventLoop(Server& server, int listener, TlsContext tls);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    /// Answers the requests that are under way first, for a moment at most.
    ~EventLoop();

private:
    struct Client {
        Client(Connection&& connection, std::string peer) : connection(std::move(connection)), peer(std::move(peer)) {}
        Connection connection;
        std::string peer;
    };
    struct Job {
        uint64_t client;
        Connection::Request request;
        std::string peer;
    };

    void Run();
    void Accept(Clock::time_point now);
    /// Turns a connection away when no file is left for it, so that its client is not kept waiting.
    void TurnAway();
    void Deliver(Clock::time_point now);
    void Service(uint64_t id, Client& client, Clock::time_point now);
    void Remove(uint64_t id);
    void Sweep(Clock::time_point now);
    void Stop(Clock::time_point now);
    void Work(const std::stop_token& stop);

    Server& server;
    const Deadlines deadlines;
    const size_t connectionsPerAddress;
    size_t largestCount;
    int listener;
    TlsContext tls;
    int events = -1;
    int wake = -1;
    /// Held open for `TurnAway`.
    int spare = -1;
    bool acceptPaused = false;
    Clock::time_point nextWarning;

    std::unordered_map<uint64_t, std::unique_ptr<Client>> clients;
    std::unordered_map<std::string, size_t> perAddress;
    /// Connections that stopped with bytes still to read, to go on with before waiting again.
    std::vector<uint64_t> unfinished;
    uint64_t nextId;

    std::atomic<bool> stopping = false;
    /// Guards the two below.
    std::mutex mutex;
    std::condition_variable_any jobsWaiting;
    std::deque<Job> jobs;
    std::vector<std::pair<uint64_t, std::string>> answers;

    std::vector<std::jthread> workers;
    std::jthread thread;
};

} // namespace Backend::Front
