/*
 * Sends one datagram from a detached thread and lets the owner poll for the reply. The thread
 * looks up the host, connects, sends and waits, and sets `done` at the end, after which `answer`
 * hands out what came. Both sides hold `Shared`, so it lives until the later of them lets go, and
 * the thread never needs the `UdpQuery` itself.
 */
#include "platform/io/UdpQuery.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Engine {
namespace {

constexpr size_t LONGEST_DATAGRAM = 65'535;
/// How soon the worker notices that it was abandoned.
constexpr int POLL_MILLISECONDS = 20;

struct UdpSocket {
    ~UdpSocket() {
        if (handle >= 0) close(handle);
    }

    /// A connected socket drops whatever comes from anywhere else.
    bool Connect(const std::string& host, uint16_t port) const {
        const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
        const bool connected = connect(handle, found->ai_addr, found->ai_addrlen) == 0;
        freeaddrinfo(found);
        return connected;
    }

    // Waits in steps of 20 ms so that `abandoned` is seen soon. The deadline is checked only after
    // an empty step, so 50 ms run out at about 60, and a datagram already there is taken even with
    // a timeout of 0.
    std::optional<std::string> Receive(std::chrono::milliseconds timeout, const std::atomic<bool>& abandoned) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (pollfd watched{handle, POLLIN}; poll(&watched, 1, POLL_MILLISECONDS) <= 0;)
            if (abandoned || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::string datagram(LONGEST_DATAGRAM, '\0');
        // A socket error, such as a refused port, also wakes `poll`; `recv` then fails and gives
        // none. An empty datagram has size 0 and counts as an answer.
        const ssize_t size = recv(handle, datagram.data(), datagram.size(), MSG_DONTWAIT);
        return size < 0 ? std::nullopt : std::optional(datagram.substr(0, size));
    }

    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

} // namespace

struct UdpQuery::Shared {
    /// The worker's alone until it sets `done`.
    std::optional<std::string> answer;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

UdpQuery::UdpQuery(std::string host, uint16_t port, std::string datagram, std::chrono::milliseconds timeout)
    : shared(std::make_shared<Shared>()) {
    // Detached, because a name look-up cannot be interrupted and no frame may wait for one.
    std::thread([query = shared, host, port, datagram, timeout] {
        if (const UdpSocket socket; socket.Connect(host, port) && !query->abandoned &&
                                    send(socket.handle, datagram.data(), datagram.size(), 0) >= 0)
            query->answer = socket.Receive(timeout, query->abandoned);
        // Set last, and on failure too: another thread reads `answer` once this is true.
        query->done = true;
    }).detach();
}

UdpQuery::~UdpQuery() {
    shared->abandoned = true;
}

bool UdpQuery::isDone() const {
    return shared->done;
}

std::optional<std::string> UdpQuery::answer() const {
    return isDone() ? shared->answer : std::nullopt;
}

} // namespace Engine
