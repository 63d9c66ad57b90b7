#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/front/Connection.h"
#include "backend/front/HandshakeBudget.h"
#include "backend/front/Quotas.h"

namespace Backend::Front {

class Workers;

/// Waits on a share of the connections of one listening socket, on a thread of its own, until it is stopped. Several
/// loops may wait on the same socket, and each owns the connections that it accepted; what they hold together is
/// counted in `quotas`, and their requests are answered by `workers`. A connection that must give way to a newcomer
/// another loop accepted is closed by its own loop, on its next turn.
class EventLoop final : private Quotas::Holder {
public:
    struct Shared {
        /// Already listening, and open for as long as the loop runs.
        int listener;
        /// With none the connections are in the clear.
        SSL_CTX* tls;
        Deadlines deadlines;
        Quotas& quotas;
        Workers& workers;
        /// What the loops' TLS handshakes may take; none in the clear.
        HandshakeBudget* handshakes = nullptr;
        /// Held while a loop accepts, so that the file that one gives up to turn a connection away when the process
        /// has none left is not taken by another's accept, which would leave the first with no file to give up.
        std::mutex* accepting = nullptr;
    };

    explicit EventLoop(const Shared& shared);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    /// Joins it.
    ~EventLoop();

    /// Takes no more connections, and answers the requests that are under way, for a moment at most.
    void Stop();
    /// Waits for the loop to have stopped.
    void Join();
    /// The server's envelope for a request of the connection `client`, from any thread.
    void Answer(uint64_t client, std::string envelope);
    /// Closes the connection `client` on the loop's next turn, from any thread.
    void GiveWay(uint64_t client) override;

private:
    void Run();
    void Accept(Clock::time_point now);
    /// Turns a connection away when no file is left for it, so that its client is not kept waiting.
    void TurnAway();
    void WatchListener();
    void Deliver(Clock::time_point now);
    /// Closes the connections that were asked to give way.
    void EndThoseGivingWay();
    void Service(uint64_t id, Connection& connection, Clock::time_point now);
    void GoOnLater(uint64_t id);
    void Sweep(Clock::time_point now);
    void Finish(Clock::time_point now);

    const Shared shared;
    int events = -1;
    int wake = -1;
    /// Held open for `TurnAway`.
    int spare = -1;
    bool acceptPaused = false;
    Clock::time_point nextWarning;

    std::unordered_map<uint64_t, std::unique_ptr<Connection>> clients;
    /// Connections that stopped with bytes still to read, or whose handshake must wait for the next turn, to go on with
    /// before waiting again; each once, however often it is ready meanwhile.
    std::vector<uint64_t> unfinished;
    std::unordered_set<uint64_t> isUnfinished;
    /// Of those, the ones whose handshake waits for its turn.
    std::unordered_set<uint64_t> handshakesWaiting;
    int handshakesLeft = 0;
    uint64_t nextId;

    std::atomic<bool> stopping = false;
    /// Guards the ones below.
    std::mutex mutex;
    std::vector<std::pair<uint64_t, std::string>> answers;
    std::vector<uint64_t> givingWay;

    std::thread thread;
};

} // namespace Backend::Front
