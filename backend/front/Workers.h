#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/front/Connection.h"
#include "backend/front/TakenInTurn.h"

namespace Backend {
class Server;
}

namespace Backend::Front {

class EventLoop;

/// Has the server answer the requests of every event loop's connections on a few threads of its own, and hands each
/// envelope back to the loop that asked, until it is destroyed. A large form takes the server far longer to read than
/// the small ones that nearly all requests are, so while small ones wait, no more than half the workers answer large
/// ones: however many large forms come at once, a small request waits at most until one of those being answered is
/// done, and the large ones still get their half. Of each kind, the addresses that wait take turns weighted by what
/// their requests cost, the bytes of the form and a kilobyte more: each address gets an equal share of the bytes
/// answered, so a ping waits for about a kilobyte of each address ahead of it, not for a whole form of each, however
/// many addresses send large forms, and an address that sends many small requests gets no more than its share.
class Workers {
public:
    Workers(Server& server, int count);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Finishes the requests that are being answered, and leaves the rest.
    ~Workers() = default;

    /// Answers `request` of the connection `client` of `loop`, which must outlive these workers.
    void Add(EventLoop& loop, uint64_t client, Connection::Request request, std::string peer);

private:
    struct Job {
        EventLoop* loop;
        uint64_t client;
        Connection::Request request;
        std::string peer;
    };

    void Work(const std::stop_token& stop);

    Server& server;
    /// Of the workers, how many may answer large forms while small ones wait.
    const int mostOnLarge;
    /// Guards the jobs and `onLarge`.
    std::mutex mutex;
    std::condition_variable_any waiting;
    TakenInTurn<Job> smallJobs;
    TakenInTurn<Job> largeJobs;
    /// The workers answering large forms.
    int onLarge = 0;
    std::vector<std::jthread> threads;
};

} // namespace Backend::Front
