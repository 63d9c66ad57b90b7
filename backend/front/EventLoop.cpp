#include "backend/front/EventLoop.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "backend/Server.h"
#include "backend/front/PeerAddress.h"
#include "platform/base/Log.h"

namespace Backend::Front {
namespace {

using namespace std::chrono_literals;

constexpr uint64_t LISTENER = 0;
constexpr uint64_t WAKE = 1;
constexpr int WORKERS = 4;
/// Files kept for the database, its journal and the log, whatever the connections take.
constexpr rlim_t RESERVED_FILES = 64;
constexpr size_t FEWEST_CONNECTIONS = 16;
constexpr auto TICK = 100ms;
constexpr auto STOP_GRACE = 2s;
constexpr int ACCEPTS_PER_TURN = 256;
constexpr auto WARNING_EVERY = 1min;

Deadlines DeadlinesOf(const ServerLimits& limits) {
    return {.handshake = std::chrono::seconds(limits.handshakeSeconds),
            .request = std::chrono::seconds(limits.requestSeconds),
            .idle = std::chrono::seconds(limits.idleSeconds)};
}

/// As many connections as the limits allow and the process has files for.
size_t LargestCount(const ServerLimits& limits) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t room =
        files.rlim_cur > RESERVED_FILES + FEWEST_CONNECTIONS ? files.rlim_cur - RESERVED_FILES : FEWEST_CONNECTIONS;
    return size_t(std::min<rlim_t>(room, rlim_t(limits.connections)));
}

void Watch(int events, int socket, uint64_t key, uint32_t kinds) {
    epoll_event event{.events = kinds, .data = {.u64 = key}};
    if (epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) != 0)
        throw std::runtime_error("Cannot wait on a socket: " + std::to_string(errno));
}

} // namespace

EventLoop::EventLoop(Server& server, int listener, TlsContext tls)
    : server(server),
      deadlines(DeadlinesOf(server.limits())),
      connectionsPerAddress(size_t(server.limits().connectionsPerAddress)),
      largestCount(LargestCount(server.limits())),
      listener(listener),
      tls(std::move(tls)),
      nextId(WAKE + 1) {
    events = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (events < 0 || wake < 0) {
        for (int file : {events, wake, spare, listener})
            if (file >= 0) close(file);
        throw std::runtime_error("Cannot wait on sockets");
    }
    Watch(events, listener, LISTENER, EPOLLIN);
    Watch(events, wake, WAKE, EPOLLIN);
    for (int i = 0; i < WORKERS; ++i) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    thread = std::jthread([this] { Run(); });
}

EventLoop::~EventLoop() {
    stopping = true;
    eventfd_write(wake, 1);
    thread.join();
    workers.clear();
    for (int file : {events, wake, spare, listener})
        if (file >= 0) close(file);
}

void EventLoop::Run() {
    // A client that hangs up makes a write raise SIGPIPE, which is for this thread alone to ignore.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    std::vector<epoll_event> ready(256);
    Clock::time_point nextSweep = Clock::now(), stopBy;
    bool stopped = false;
    while (!stopped || (!clients.empty() && Clock::now() < stopBy)) {
        const int count = epoll_wait(events, ready.data(), int(ready.size()), unfinished.empty() ? int(TICK / 1ms) : 0);
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < count; ++i) {
            const uint64_t key = ready[size_t(i)].data.u64;
            if (key == LISTENER) {
                Accept(now);
            } else if (key == WAKE) {
                Deliver(now);
            } else if (const auto found = clients.find(key); found != clients.end()) {
                Service(key, *found->second, now);
            }
        }
        std::vector<uint64_t> goOn;
        goOn.swap(unfinished);
        for (const uint64_t id : goOn)
            if (const auto found = clients.find(id); found != clients.end()) Service(id, *found->second, now);
        if (now >= nextSweep) {
            Sweep(now);
            nextSweep = now + TICK;
        }
        if (stopping && !stopped) {
            Stop(now);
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
        const int socket =
            accept4(listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) TurnAway();
            return;
        }
        std::string peer = PeerAddress(address);
        if (clients.size() >= largestCount || perAddress[peer] >= connectionsPerAddress) {
            if (perAddress[peer] == 0) perAddress.erase(peer);
            close(socket);
            continue;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const uint64_t id = nextId++;
        auto client = std::make_unique<Client>(Connection(std::make_unique<Channel>(socket, tls.get()), deadlines, now),
                                               std::move(peer));
        epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.u64 = id}};
        if (epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) != 0) continue;
        ++perAddress[client->peer];
        Client& added = *clients.emplace(id, std::move(client)).first->second;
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
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) close(socket);
        spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    // With not even the spare to give up, the listener would wake this thread at once, again and again.
    if (spare < 0 && !acceptPaused) {
        epoll_event event{.events = 0, .data = {.u64 = LISTENER}};
        acceptPaused = epoll_ctl(events, EPOLL_CTL_MOD, listener, &event) == 0;
    }
}

void EventLoop::Deliver(Clock::time_point now) {
    eventfd_t count = 0;
    eventfd_read(wake, &count);
    std::vector<std::pair<uint64_t, std::string>> delivered;
    {
        const std::lock_guard lock(mutex);
        delivered.swap(answers);
    }
    for (auto& [id, envelope] : delivered)
        if (const auto found = clients.find(id); found != clients.end()) {
            found->second->connection.Answer(std::move(envelope), now);
            Service(id, *found->second, now);
        }
}

void EventLoop::Service(uint64_t id, Client& client, Clock::time_point now) {
    if (std::optional<Connection::Request> request = client.connection.Pump(now)) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back({id, std::move(*request), client.peer});
        }
        jobsWaiting.notify_one();
    }
    if (client.connection.phase() == Connection::Phase::CLOSED)
        Remove(id);
    else if (client.connection.hasMore())
        unfinished.push_back(id);
}

void EventLoop::Remove(uint64_t id) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    if (const auto count = perAddress.find(found->second->peer); count != perAddress.end() && --count->second == 0)
        perAddress.erase(count);
    clients.erase(found);
}

void EventLoop::Sweep(Clock::time_point now) {
    std::vector<uint64_t> overdue;
    for (const auto& [id, client] : clients)
        if (client->connection.Overdue(now)) overdue.push_back(id);
    for (const uint64_t id : overdue) {
        clients.at(id)->connection.Close();
        Remove(id);
    }
    if (acceptPaused && !stopping) {
        spare = spare >= 0 ? spare : open("/dev/null", O_RDONLY | O_CLOEXEC);
        epoll_event event{.events = EPOLLIN, .data = {.u64 = LISTENER}};
        acceptPaused = epoll_ctl(events, EPOLL_CTL_MOD, listener, &event) != 0;
    }
}

void EventLoop::Stop(Clock::time_point now) {
    epoll_ctl(events, EPOLL_CTL_DEL, listener, nullptr);
    close(std::exchange(listener, -1));
    std::vector<uint64_t> ids;
    for (const auto& [id, client] : clients) ids.push_back(id);
    for (const uint64_t id : ids) {
        Client& client = *clients.at(id);
        client.connection.Finish();
        Service(id, client, now);
    }
}

void EventLoop::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            if (!jobsWaiting.wait(lock, stop, [&] { return !jobs.empty(); })) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        std::string envelope = server.Handle(job.request.path, job.request.form, job.peer);
        {
            const std::lock_guard lock(mutex);
            answers.emplace_back(job.client, std::move(envelope));
        }
        eventfd_write(wake, 1);
    }
}

} // namespace Backend::Front
