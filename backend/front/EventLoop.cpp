#include "backend/front/EventLoop.h"

#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "backend/front/PeerAddress.h"
#include "backend/front/Workers.h"
#include "platform/base/Log.h"

namespace Backend::Front {
namespace {

using namespace std::chrono_literals;

constexpr uint64_t LISTENER = 0;
constexpr uint64_t WAKE = 1;
constexpr auto TICK = 100ms;
constexpr auto STOP_GRACE = 2s;
/// Few enough that the other loops take their share of a crowd of new connections.
constexpr int ACCEPTS_PER_TURN = 64;
/// A step of a handshake may take a millisecond or more of signing, where a request's bytes take microseconds.
constexpr int HANDSHAKES_PER_TURN = 2;
/// Each may read its fill, 256 KB, in a turn.
constexpr size_t UNFINISHED_PER_TURN = 32;
/// Each may read as much again.
constexpr size_t EVENTS_PER_TURN = 64;
/// With so many handshakes waiting for their turn, the loop is behind, and begins new ones only of addresses that began
/// hardly any: at two a turn, the last of those waiting waits a few dozen turns.
constexpr size_t MOST_HANDSHAKES_WAITING = 64;
constexpr auto WARNING_EVERY = 1min;
constexpr size_t TRIM_AFTER = 4 << 20;

bool Watch(int events, int socket, uint64_t key, uint32_t kinds) {
    epoll_event event{.events = kinds, .data = {.u64 = key}};
    return epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) == 0;
}

/// Closes with a reset rather than a goodbye, so that a flood of turned-away connections leaves nothing waiting in the
/// system either.
void Reset(int socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(socket);
}

} // namespace

EventLoop::EventLoop(const Shared& shared) : shared(shared), nextId(WAKE + 1) {
    events = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Of the loops that wait on the listener, a new connection wakes only one.
    if (events < 0 || wake < 0 || !Watch(events, shared.listener, LISTENER, EPOLLIN | EPOLLEXCLUSIVE) ||
        !Watch(events, wake, WAKE, EPOLLIN)) {
        for (int file : {events, wake, spare})
            if (file >= 0) close(file);
        throw std::runtime_error("Cannot wait on sockets");
    }
    thread = std::thread([this] { Run(); });
}

EventLoop::~EventLoop() {
    Stop();
    Join();
    for (int file : {events, wake, spare})
        if (file >= 0) close(file);
}

void EventLoop::Stop() {
    stopping = true;
    eventfd_write(wake, 1);
}

void EventLoop::Join() {
    if (thread.joinable()) thread.join();
}

void EventLoop::Answer(uint64_t client, std::string envelope) {
    {
        const std::lock_guard lock(mutex);
        answers.emplace_back(client, std::move(envelope));
    }
    eventfd_write(wake, 1);
}

void EventLoop::GiveWay(uint64_t client) {
    {
        const std::lock_guard lock(mutex);
        givingWay.push_back(client);
    }
    eventfd_write(wake, 1);
}

void EventLoop::EndThoseGivingWay() {
    std::vector<uint64_t> ending;
    {
        const std::lock_guard lock(mutex);
        ending.swap(givingWay);
    }
    for (const uint64_t id : ending)
        if (const auto found = clients.find(id); found != clients.end()) {
            found->second->Close();
            clients.erase(found);
        }
}

void EventLoop::Run() {
    // A client that hangs up makes a write raise SIGPIPE, which is for this thread alone to ignore.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    std::vector<epoll_event> ready(EVENTS_PER_TURN);
    Clock::time_point nextSweep = Clock::now(), stopBy;
    bool stopped = false;
    while (!stopped || (!clients.empty() && Clock::now() < stopBy)) {
        const int count = epoll_wait(events, ready.data(), int(ready.size()), unfinished.empty() ? int(TICK / 1ms) : 0);
        const Clock::time_point now = Clock::now();
        handshakesLeft = HANDSHAKES_PER_TURN;
        // Those left over go first, so that a flood of new ones cannot keep them waiting for ever; but only so many, so
        // that a crowd of fast senders cannot make a turn long for the connections that have just become ready.
        std::vector<uint64_t> goOn;
        goOn.swap(unfinished);
        const auto first = goOn.begin() + std::ptrdiff_t(std::min(goOn.size(), UNFINISHED_PER_TURN));
        for (auto id = goOn.begin(); id != first; ++id) {
            isUnfinished.erase(*id);
            handshakesWaiting.erase(*id);
            if (const auto found = clients.find(*id); found != clients.end()) Service(*id, *found->second, now);
        }
        unfinished.insert(unfinished.begin(), first, goOn.end());
        for (int i = 0; i < count; ++i) {
            const uint64_t key = ready[size_t(i)].data.u64;
            if (key == LISTENER) {
                if (!stopped) Accept(now);
            } else if (key == WAKE) {
                Deliver(now);
            } else if (const auto found = clients.find(key); found != clients.end()) {
                Service(key, *found->second, now);
            }
        }
        if (now >= nextSweep) {
            Sweep(now);
            nextSweep = now + TICK;
        }
        if (stopping && !stopped) {
            Finish(now);
            stopped = true;
            stopBy = now + STOP_GRACE;
        }
    }
    clients.clear();
}

void EventLoop::Accept(Clock::time_point now) {
    for (int turn = 0; turn < ACCEPTS_PER_TURN; ++turn) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::unique_lock<std::mutex> accepting;
        if (shared.accepting) accepting = std::unique_lock(*shared.accepting);
        const int socket =
            accept4(shared.listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) TurnAway();
            return;
        }
        if (accepting) accepting.unlock();
        const uint64_t id = nextId++;
        std::optional<Quotas::Share> share = shared.quotas.Admit(PeerAddress(address), now, {this, id});
        const bool behind = handshakesWaiting.size() >= MOST_HANDSHAKES_WAITING;
        // Turned away before any of its bytes is read, which is all that refusing it costs.
        if (!share || (shared.handshakes && !shared.handshakes->Admit(share->peer(), now, behind))) {
            Reset(socket);
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A request under way that gives way for memory closes its connection as one that gives way at the cap does.
        share->WhenToGiveWay([this, id] { GiveWay(id); });
        auto connection = std::make_unique<Connection>(std::make_unique<Channel>(socket, shared.tls), std::move(*share),
                                                       shared.deadlines, now);
        if (!Watch(events, socket, id, EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET)) continue;
        Connection& added = *clients.emplace(id, std::move(connection)).first->second;
        Service(id, added, now);
    }
}

void EventLoop::TurnAway() {
    if (const auto now = Clock::now(); now >= nextWarning) {
        Engine::Log::Warning("The server has no file left for a connection, and turns new ones away");
        nextWarning = now + WARNING_EVERY;
    }
    if (spare >= 0) {
        close(spare);
        const int socket = accept4(shared.listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) Reset(socket);
        spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    // With not even the spare to give up, the listener would wake this thread at once, again and again.
    if (spare < 0 && !acceptPaused) acceptPaused = epoll_ctl(events, EPOLL_CTL_DEL, shared.listener, nullptr) == 0;
}

void EventLoop::Deliver(Clock::time_point now) {
    eventfd_t count = 0;
    eventfd_read(wake, &count);
    std::vector<std::pair<uint64_t, std::string>> delivered;
    {
        const std::lock_guard lock(mutex);
        delivered.swap(answers);
    }
    EndThoseGivingWay();
    for (auto& [id, envelope] : delivered)
        if (const auto found = clients.find(id); found != clients.end()) {
            found->second->Answer(std::move(envelope), now);
            Service(id, *found->second, now);
        }
}

void EventLoop::Service(uint64_t id, Connection& connection, Clock::time_point now) {
    // Only a few handshakes each turn, so that the connections past theirs are never kept waiting for long.
    const bool handshaking = connection.phase() == Connection::Phase::HANDSHAKE;
    if (handshaking && handshakesLeft-- <= 0) {
        GoOnLater(id);
        handshakesWaiting.insert(id);
        return;
    }
    const Clock::time_point began = handshaking && shared.handshakes ? Clock::now() : now;
    std::optional<Connection::Request> request = connection.Pump(now);
    if (handshaking && shared.handshakes) shared.handshakes->Spend(Clock::now() - began);
    if (request) shared.workers.Add(*this, id, std::move(*request), connection.peer());
    if (connection.phase() == Connection::Phase::CLOSED)
        clients.erase(id);
    else if (connection.hasMore())
        GoOnLater(id);
}

void EventLoop::GoOnLater(uint64_t id) {
    // One that is ready again before its turn keeps its place.
    if (isUnfinished.insert(id).second) unfinished.push_back(id);
}

void EventLoop::Sweep(Clock::time_point now) {
    // The allocator keeps what was freed in the middle of its heaps, beyond what the budget counts, until asked.
    if (shared.quotas.Released(TRIM_AFTER)) malloc_trim(0);
    for (const std::string& line : shared.quotas.Report(now)) Engine::Log::Warning(line);
    if (shared.handshakes)
        if (const std::optional<std::string> line = shared.handshakes->Report(now)) Engine::Log::Warning(*line);
    std::erase_if(clients, [&](const auto& client) {
        if (!client.second->Overdue(now)) return false;
        client.second->Close();
        return true;
    });
    if (acceptPaused && !stopping) {
        spare = spare >= 0 ? spare : open("/dev/null", O_RDONLY | O_CLOEXEC);
        acceptPaused = !Watch(events, shared.listener, LISTENER, EPOLLIN | EPOLLEXCLUSIVE);
    }
}

void EventLoop::Finish(Clock::time_point now) {
    if (!acceptPaused) epoll_ctl(events, EPOLL_CTL_DEL, shared.listener, nullptr);
    acceptPaused = true;
    std::vector<uint64_t> ids;
    for (const auto& [id, client] : clients) ids.push_back(id);
    for (const uint64_t id : ids) {
        Connection& connection = *clients.at(id);
        connection.Finish();
        Service(id, connection, now);
    }
}

} // namespace Backend::Front
