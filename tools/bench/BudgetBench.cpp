#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "backend/data/Store.h"
#include "game/server/GameService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Paths.h"
#include "tools/bench/LoopbackClients.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto ROUND = 12s;
constexpr size_t MEGABYTE = 1 << 20;

/// A server on disk with one signed-in player, and a status form of theirs.
struct PlayerServer {
    PlayerServer() : server(Backend::ServerSettings::FromConfig(Engine::Paths::data() / "budget.db", false)) {
        const std::string playerId = "budget-player";
        Backend::Staging::Change(server, playerId, {{"cleared", 3}});
        GameService::token = "token-" + playerId;
        server.WithStore(
            [&](Backend::Store& store) { store.AddToken(store.FindByPlayerId(playerId)->id, GameService::token, 1); });
        form = GameService::CreateForm(RequestBody().Add("playerName", "Budget"), true).body();
        GameService::token.clear();
    }

    Backend::Server server;
    std::string form;
};

PlayerServer& Served() {
    static PlayerServer served;
    return served;
}

/// A socket connected to `port` on loopback from the address `from`, which waits at most 2 s for each send or
/// receive; -1 when it cannot be.
int ConnectFrom(const std::string& from, int port) {
    return LoopbackClients::ConnectFrom(from, port, 2);
}

/// The `n`th of the loopback addresses that begin with `prefix` and two more numbers, as "127.3." and "1.7".
std::string Nth(const std::string& prefix, int n) {
    return prefix + std::to_string(n / 250 % 250) + "." + std::to_string(1 + n % 250);
}

/// The bytes of this process that are in memory.
size_t Resident() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

std::string Head(size_t length) {
    return "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(length) + "\r\n\r\n";
}

/// How a crowd fills the budget with bodies that never end.
enum class Fill {
    /// 64 connections from each of 100 addresses, and then 8 from each of 100 more, whose bodies are of 65,000 bytes,
    /// just short enough to count as small, and stop a byte past half, where their room has grown to all of it; and one
    /// body of 4,000 bytes that stops halfway from each of 200 more.
    crowded,
    /// Such bodies of 65,000 bytes from 2,600 addresses, each holding no more than three, as little as may still be
    /// light, so that none of them holds much more than another.
    spread,
};

/// Fills the server's memory budget with requests whose bodies never end, as a crowd of addresses can, and with the
/// heads of bodies of 150 bytes from ever new addresses, 500 a second, of which the last 1,000 are kept open. Each
/// that the server closes is opened again at once, from its own address, or a tiny one from a new address; until
/// destroyed.
class NeverEndingBodies {
public:
    NeverEndingBodies(int port, Fill fill) : port(port) {
        if (fill == Fill::spread) {
            for (int i = 0; i < 2'600 * 3; ++i) Open({Nth("127.2.", i / 3), &small});
        } else {
            for (int i = 0; i < 100 * 64; ++i) Open({Nth("127.2.", i / 64), &small});
            for (int i = 0; i < 100 * 8; ++i) Open({Nth("127.2.", 100 + i / 8), &small});
            for (int i = 0; i < 200; ++i) Open({Nth("127.2.", 200 + i), &tinier});
        }
        filled = held.size();
        filler = std::jthread([this](const std::stop_token& stop) { Refill(stop); });
    }
    ~NeverEndingBodies() {
        filler = {};
        for (const Held& each : held) close(each.socket);
        for (const int socket : tiny) close(socket);
    }

    /// The connections of the fill that it opened, and that the server closed, since it was made.
    size_t filled = 0;
    std::atomic<size_t> closed = 0;
    std::atomic<size_t> tinyOpened = 0;
    std::atomic<size_t> tinyClosed = 0;

private:
    struct Held {
        std::string from;
        const std::string* bytes;
        int socket = -1;
    };

    void Open(Held each) {
        Connect(each);
        held.push_back(std::move(each));
    }
    void Connect(Held& each) const {
        each.socket = ConnectFrom(each.from, port);
        if (each.socket >= 0) send(each.socket, each.bytes->data(), each.bytes->size(), MSG_NOSIGNAL);
    }

    /// Whether the server has closed `socket`, which it never answers otherwise.
    static bool Closed(const pollfd& watched) { return watched.revents != 0; }

    void Refill(const std::stop_token& stop) {
        std::vector<pollfd> watched;
        int nextTiny = 0;
        for (auto nextOpen = Clock::now(); !stop.stop_requested();) {
            watched.clear();
            for (const Held& each : held) watched.push_back({.fd = each.socket, .events = POLLIN | POLLRDHUP});
            for (const int socket : tiny) watched.push_back({.fd = socket, .events = POLLIN | POLLRDHUP});
            poll(watched.data(), watched.size(), 10);
            for (size_t i = 0; i < held.size(); ++i)
                if (Held& each = held[i]; each.socket < 0 || Closed(watched[i])) {
                    if (each.socket >= 0) {
                        ++closed;
                        close(each.socket);
                    }
                    Connect(each);
                }
            for (size_t i = 0; i < tiny.size(); ++i)
                if (Closed(watched[held.size() + i])) {
                    ++tinyClosed;
                    close(std::exchange(tiny[i], -1));
                }
            std::erase(tiny, -1);
            for (const auto now = Clock::now(); nextOpen <= now; nextOpen += 2ms) {
                const std::string head = Head(150);
                if (const int socket = ConnectFrom(Nth("127.3.", nextTiny++), port); socket >= 0) {
                    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
                    tiny.push_back(socket);
                    ++tinyOpened;
                }
                if (tiny.size() > MOST_TINY) {
                    close(tiny.front());
                    tiny.pop_front();
                }
            }
        }
    }

    static constexpr size_t MOST_TINY = 1000;
    const int port;
    const std::string small = Head(65'000) + std::string(32'769, 'a');
    const std::string tinier = Head(4'000) + std::string(2'000, 'a');
    std::vector<Held> held;
    std::deque<int> tiny;
    std::jthread filler;
};

/// How long a status request took on a new connection from `from`, answered by its envelope; nothing when it failed.
std::optional<double> StatusOnANewConnection(const std::string& from, int port, const std::string& form) {
    const auto start = Clock::now();
    const int socket = ConnectFrom(from, port);
    if (socket < 0) return std::nullopt;
    const std::string request =
        "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(form.size()) + "\r\n\r\n" + form;
    std::string answer;
    if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size()))
        for (char bytes[4096]; Clock::now() - start < 2s;) {
            const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
            if (count <= 0) break;
            answer.append(bytes, size_t(count));
        }
    close(socket);
    if (answer.find(R"({"c":0,)") == std::string::npos) return std::nullopt;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The p50 and p95 of `milliseconds`, where one not answered counts as the slowest, and the share answered within a
/// second, as counters whose names begin with `what`.
void Report(benchmark::State& state, const std::string& what, std::vector<double> milliseconds) {
    if (milliseconds.empty()) return state.SkipWithError("Nothing was asked");
    std::ranges::sort(milliseconds);
    state.counters[what + "asked"] = double(milliseconds.size());
    state.counters[what + "p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters[what + "p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    const auto fast = std::ranges::count_if(milliseconds, [](double each) { return each < 1000; });
    state.counters[what + "within_1s_%"] = 100.0 * double(fast) / double(milliseconds.size());
}

/// Beside bodies that never end and fill the budget, a player asks for their status on a new connection from a new
/// address, and another pings on the connection that it keeps, each every 50 ms, for 12 s.
void StatusBesideNeverEndingBodies(benchmark::State& state, Fill fill) {
    PlayerServer& served = Served();
    // Both ends of every connection are this process's.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 2 * 9'000) return state.SkipWithError("The process may not open enough files");
    const Backend::HttpFront front(served.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));
    const size_t before = Resident();
    httplib::Client kept(origin);
    kept.set_keep_alive(true);
    kept.set_tcp_nodelay(true);
    kept.set_read_timeout(2s);
    kept.Post("/js/api/ping", served.form, "application/x-www-form-urlencoded");

    std::vector<double> fresh, pings;
    size_t filled = 0, closed = 0, tinyOpened = 0, tinyClosed = 0, resident = 0;
    for (auto _ : state) {
        const NeverEndingBodies bodies(port, fill);
        // Until the server has read what they sent.
        std::this_thread::sleep_for(2s);
        const auto end = Clock::now() + ROUND;
        std::jthread keeper([&] {
            while (Clock::now() < end) {
                const auto start = Clock::now();
                const auto reply = kept.Post("/js/api/ping", served.form, "application/x-www-form-urlencoded");
                const bool answered = reply && reply->body.starts_with(R"({"c":0,)");
                pings.push_back(answered ? std::chrono::duration<double, std::milli>(Clock::now() - start).count()
                                         : 1e6);
                std::this_thread::sleep_for(50ms);
            }
        });
        for (int n = 0; Clock::now() < end; ++n) {
            resident = std::max(resident, Resident());
            fresh.push_back(StatusOnANewConnection(Nth("127.4.", n), port, served.form).value_or(1e6));
            std::this_thread::sleep_for(50ms);
        }
        keeper.join();
        filled = bodies.filled;
        closed = bodies.closed;
        tinyOpened = bodies.tinyOpened;
        tinyClosed = bodies.tinyClosed;
    }
    Report(state, "new_", fresh);
    Report(state, "kept_", pings);
    state.counters["fill_connections"] = double(filled);
    state.counters["fill_closed"] = double(closed);
    state.counters["tiny_opened"] = double(tinyOpened);
    state.counters["tiny_closed"] = double(tinyClosed);
    state.counters["resident_mb_more"] = double(resident - std::min(resident, before)) / MEGABYTE;
}

} // namespace

BENCHMARK_CAPTURE(StatusBesideNeverEndingBodies, crowded, Fill::crowded)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StatusBesideNeverEndingBodies, spread, Fill::spread)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
