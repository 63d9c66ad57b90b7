#include "tools/bench/LoopbackClients.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>

namespace LoopbackClients {

int ConnectFrom(const std::string& from, int port, int waitSeconds) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    if (waitSeconds > 0) {
        const timeval wait{.tv_sec = waitSeconds, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

void RoomForConnections(int count) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, files.rlim_cur + 2 * rlim_t(count)));
    setrlimit(RLIMIT_NOFILE, &files);
}

void Report(benchmark::State& state, const std::string& what, std::vector<double> milliseconds) {
    if (milliseconds.empty()) return state.SkipWithError("Nothing was answered");
    std::ranges::sort(milliseconds);
    state.counters[what + "p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters[what + "p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters[what + "p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters[what + "max_ms"] = milliseconds.back();
}

FormCrowd::FormCrowd(int port, int count, int addresses, const std::string& form) {
    if (count == 0) return;
    RoomForConnections(count);
    const std::string request =
        "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(form.size()) + "\r\n\r\n" + form;
    for (int i = 0; i < count; ++i) {
        const int address = i % addresses;
        const std::string from = "127.0." + std::to_string(6 + address / 250) + "." + std::to_string(1 + address % 250);
        if (const int socket = ConnectFrom(from, port); socket >= 0) {
            fcntl(socket, F_SETFL, O_NONBLOCK);
            senders.push_back({socket});
        }
    }
    sender = std::jthread([this, request](const std::stop_token& stop) {
        std::vector<pollfd> watched(senders.size());
        char bytes[16 << 10];
        while (!stop.stop_requested()) {
            for (size_t i = 0; i < senders.size(); ++i) {
                Sender& each = senders[i];
                // Sends what is left of its request; then reads its answer, which ends with its envelope.
                while (each.sent < request.size()) {
                    const ssize_t count =
                        send(each.socket, &request[each.sent], request.size() - each.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (count <= 0) break;
                    each.sent += size_t(count);
                }
                for (ssize_t count; (count = recv(each.socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;) {
                    each.received.append(bytes, size_t(count));
                    const size_t head = each.received.find("\r\n\r\n");
                    const size_t length = each.received.find("Content-Length: ");
                    if (head == std::string::npos || length == std::string::npos) continue;
                    if (each.received.size() < head + 4 + std::stoul(each.received.substr(length + 16))) continue;
                    ++answered;
                    each.received.clear();
                    each.sent = 0;
                }
                watched[i] = {.fd = each.socket,
                              .events = short(each.sent < request.size() ? POLLOUT | POLLIN : POLLIN)};
            }
            poll(watched.data(), watched.size(), 10);
        }
    });
}

FormCrowd::~FormCrowd() {
    sender = {};
    for (const Sender& each : senders) close(each.socket);
}

} // namespace LoopbackClients
