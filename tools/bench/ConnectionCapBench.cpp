#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "game/server/GameService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Paths.h"

// New players beside a crowd of addresses that holds every connection the server takes.

namespace {

using Clock = std::chrono::steady_clock;
using Tls = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

constexpr int CONNECTIONS_PER_ADDRESS = 63;
constexpr int CROWD_PROCESSES = 4;
constexpr auto MEASURED = std::chrono::seconds(10);
/// However slowly the crowd fills the server, it is measured beside after this.
constexpr auto LONGEST_FILL = std::chrono::seconds(30);
/// A crowd whose parent has gone stops by itself.
constexpr auto LONGEST_CROWD = std::chrono::seconds(120);

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in made{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
    inet_pton(AF_INET, address.c_str(), &made.sin_addr);
    return made;
}

std::string CrowdAddress(int n) {
    return "127.3." + std::to_string(n / 250) + "." + std::to_string(1 + n % 250);
}

/// A socket from `from` to the server on loopback, connecting without waiting; -1 when it cannot be made.
int ConnectSoon(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const int on = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    const sockaddr_in source = Loopback(from, 0), server = Loopback("127.0.0.1", port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS))
        return socket;
    close(socket);
    return -1;
}

/// One process of the crowd: `perAddress` connections from each of its addresses, each of which sends one byte, in
/// the clear or inside a whole TLS handshake, and then nothing, and is opened again as soon as the server closes it.
/// Every quarter of a second it writes how many have sent their byte, and how many it has opened in all, to `report`;
/// it stops when `stop` closes or after `LONGEST_CROWD`.
[[noreturn]] void RunCrowd(int port, bool secure, std::vector<std::string> from, int perAddress, int report, int stop) {
    // A write through TLS to a connection that the server has closed must not end the crowd.
    signal(SIGPIPE, SIG_IGN);
    const Tls tls(secure ? SSL_CTX_new(TLS_client_method()) : nullptr, SSL_CTX_free);
    struct Slot {
        std::string from;
        int socket = -1;
        SSL* session = nullptr;
        enum class State { CONNECTING, HANDSHAKING, HOLDING } state = State::CONNECTING;
    };
    std::vector<Slot> slots;
    for (const std::string& address : from)
        for (int i = 0; i < perAddress; ++i) slots.push_back({address});
    const int events = epoll_create1(EPOLL_CLOEXEC);
    std::vector<size_t> reopen;
    for (size_t i = 0; i < slots.size(); ++i) reopen.push_back(i);
    int64_t opened = 0;
    const auto watch = [&](size_t i, uint32_t kinds, int operation) {
        epoll_event event{.events = kinds, .data = {.u64 = i}};
        epoll_ctl(events, operation, slots[i].socket, &event);
    };
    const auto end = [&](size_t i) {
        Slot& slot = slots[i];
        if (slot.session) SSL_free(std::exchange(slot.session, nullptr));
        if (slot.socket >= 0) close(std::exchange(slot.socket, -1));
        reopen.push_back(i);
    };
    // Goes on with a handshake, and sends the byte once it is done.
    const auto step = [&](size_t i) {
        Slot& slot = slots[i];
        const int result = SSL_connect(slot.session);
        if (result == 1) {
            const bool sent = SSL_write(slot.session, "P", 1) == 1;
            ERR_clear_error();
            if (!sent) return end(i);
            slot.state = Slot::State::HOLDING;
            return watch(i, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
        }
        const int error = SSL_get_error(slot.session, result);
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ) return watch(i, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
        if (error == SSL_ERROR_WANT_WRITE) return watch(i, EPOLLOUT | EPOLLRDHUP, EPOLL_CTL_MOD);
        end(i);
    };
    std::vector<epoll_event> ready(1024);
    const Clock::time_point stopBy = Clock::now() + LONGEST_CROWD;
    for (Clock::time_point nextReport = Clock::now(); Clock::now() < stopBy;) {
        std::vector<size_t> now;
        now.swap(reopen);
        for (const size_t i : now) {
            slots[i].socket = ConnectSoon(slots[i].from, port);
            if (slots[i].socket < 0) {
                reopen.push_back(i);
                continue;
            }
            ++opened;
            slots[i].state = Slot::State::CONNECTING;
            watch(i, EPOLLOUT | EPOLLRDHUP, EPOLL_CTL_ADD);
        }
        const int count = epoll_wait(events, ready.data(), int(ready.size()), reopen.empty() ? 10 : 1);
        for (int n = 0; n < count; ++n) {
            const size_t i = ready[size_t(n)].data.u64;
            const uint32_t kinds = ready[size_t(n)].events;
            Slot& slot = slots[i];
            if (slot.socket < 0) continue;
            if (slot.state == Slot::State::HOLDING || (kinds & (EPOLLERR | EPOLLHUP))) {
                // Whatever the server says, as a session ticket, is of no interest; only its closing is.
                char bytes[4096];
                const ssize_t got = recv(slot.socket, bytes, sizeof bytes, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN) || (kinds & (EPOLLERR | EPOLLHUP))) end(i);
            } else if (slot.state == Slot::State::CONNECTING) {
                int error = 0;
                socklen_t length = sizeof error;
                getsockopt(slot.socket, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error != 0) {
                    end(i);
                } else if (!tls) {
                    if (send(slot.socket, "P", 1, MSG_NOSIGNAL) != 1) {
                        end(i);
                    } else {
                        slot.state = Slot::State::HOLDING;
                        watch(i, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
                    }
                } else {
                    slot.session = SSL_new(tls.get());
                    SSL_set_fd(slot.session, slot.socket);
                    slot.state = Slot::State::HANDSHAKING;
                    step(i);
                }
            } else {
                step(i);
            }
        }
        if (Clock::now() >= nextReport) {
            const int64_t counts[2] = {
                std::ranges::count_if(
                    slots, [](const Slot& slot) { return slot.socket >= 0 && slot.state == Slot::State::HOLDING; }),
                opened};
            if (write(report, counts, sizeof counts) != sizeof counts) break;
            nextReport = Clock::now() + std::chrono::milliseconds(250);
            char byte = 0;
            if (read(stop, &byte, 1) == 0) break;
        }
    }
    _exit(0);
}

/// A crowd of `addresses` loopback addresses that holds as many connections as the server takes, in processes of its
/// own, since both ends of so many connections take more files than one process may open. It starts before the
/// server, so that no thread of the server's runs when it forks, and is let loose on the server's port by `Start`.
class ConnectionCrowd {
public:
    ConnectionCrowd(bool secure, int addresses) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        for (int process = 0; process < CROWD_PROCESSES; ++process) {
            std::vector<std::string> from;
            for (int n = process; n < addresses; n += CROWD_PROCESSES) from.push_back(CrowdAddress(n));
            int toChild[2], fromChild[2];
            if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) continue;
            const pid_t child = fork();
            if (child == 0) {
                // Only the parent may hold the other ends, or none of them would see it go.
                for (const Child& other : children) {
                    close(other.toChild);
                    close(other.fromChild);
                }
                close(toChild[1]);
                close(fromChild[0]);
                int port = 0;
                if (read(toChild[0], &port, sizeof port) != sizeof port) _exit(1);
                fcntl(toChild[0], F_SETFL, O_NONBLOCK);
                RunCrowd(port, secure, std::move(from), CONNECTIONS_PER_ADDRESS, fromChild[1], toChild[0]);
            }
            close(toChild[0]);
            close(fromChild[1]);
            fcntl(fromChild[0], F_SETFL, O_NONBLOCK);
            children.push_back({child, toChild[1], fromChild[0]});
        }
    }
    ~ConnectionCrowd() {
        for (const Child& child : children) {
            close(child.toChild);
            close(child.fromChild);
            waitpid(child.pid, nullptr, 0);
        }
    }

    void Start(int port) {
        for (const Child& child : children)
            if (write(child.toChild, &port, sizeof port) != sizeof port) throw std::runtime_error("The crowd has gone");
    }

    /// How many of its connections have sent their byte and are held, as its processes last said, and how many it has
    /// opened in all.
    std::pair<int64_t, int64_t> Counts() {
        std::pair<int64_t, int64_t> counted;
        for (Child& child : children) {
            for (int64_t counts[2]; read(child.fromChild, counts, sizeof counts) == sizeof counts;)
                child.last = {counts[0], counts[1]};
            counted.first += child.last.first;
            counted.second += child.last.second;
        }
        return counted;
    }

private:
    struct Child {
        pid_t pid;
        int toChild;
        int fromChild;
        std::pair<int64_t, int64_t> last{};
    };
    std::vector<Child> children;
};

/// A player's connection from an address of its choosing, in the clear or through TLS, that asks and reads each answer
/// whole.
class Caller {
public:
    Caller(SSL_CTX* tls, const std::string& from, int port) {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval wait{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in source = Loopback(from, 0), server = Loopback("127.0.0.1", port);
        connected = bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                    connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
        if (connected && tls) {
            session = SSL_new(tls);
            SSL_set_fd(session, socket);
            connected = SSL_connect(session) == 1;
        }
        ERR_clear_error();
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() {
        if (session) SSL_free(session);
        if (socket >= 0) close(socket);
    }

    /// Whether `form` was answered with the server's envelope, within 2 s.
    bool Ask(const std::string& form, bool keep) {
        if (!connected) return false;
        const std::string request =
            "POST /js/api/ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " +
            std::string(keep ? "keep-alive" : "close") +
            "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
            "\r\n\r\n" + form;
        if (!Send(request)) return connected = false;
        std::string answer;
        const Clock::time_point start = Clock::now();
        for (char bytes[4096]; Clock::now() - start < std::chrono::seconds(2);) {
            const int count =
                session ? SSL_read(session, bytes, sizeof bytes) : int(recv(socket, bytes, sizeof bytes, 0));
            ERR_clear_error();
            if (count <= 0) break;
            answer.append(bytes, size_t(count));
            const size_t head = answer.find("\r\n\r\n");
            const size_t length = answer.find("Content-Length: ");
            if (head != std::string::npos && length != std::string::npos &&
                answer.size() >= head + 4 + std::stoul(answer.substr(length + 16)))
                return answer.find(R"({"c":0,)", head) != std::string::npos;
        }
        return connected = false;
    }

private:
    bool Send(const std::string& bytes) {
        const int sent = session ? SSL_write(session, bytes.data(), int(bytes.size()))
                                 : int(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        ERR_clear_error();
        return sent == int(bytes.size());
    }

    int socket = -1;
    SSL* session = nullptr;
    bool connected = false;
};

/// A certificate for 127.0.0.1 and its key.
Backend::HttpFront::Options Certificate() {
    const std::filesystem::path folder = Engine::Paths::data() / "bench-cap-tls";
    std::filesystem::create_directories(folder);
    const std::string in = "'" + folder.string() + "'/";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=bench "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        in + "key.pem -out " + in + "cert.pem 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
    return {"127.0.0.1:0", folder / "cert.pem", folder / "key.pem"};
}

/// The share of `within` in `all`, in percent.
double Percent(size_t within, size_t all) {
    return all == 0 ? 0 : 100.0 * double(within) / double(all);
}

/// The files that this process has open.
int64_t OpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

double Load() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

void Report(benchmark::State& state, const std::string& what, std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    state.counters[what + "p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters[what + "p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

/// Beside a crowd of as many addresses as the case's first argument, each holding 63 connections that have sent one
/// byte and opening another as soon as one is closed, new players ask one request each: one from a new address each
/// time, and one from an address that keeps a connection of its own open. The second argument, when not 0, is the
/// server's `connections`. Counted: how many of either are answered within a second, and how long those answered took;
/// the files the server had open when the crowd had filled it, how many connections a second the crowd opened, and the
/// load on the machine.
void NewConnectionsBesideACrowdAtTheCap(benchmark::State& state, bool secure) {
    const int addresses = int(state.range(0));
    ConnectionCrowd crowd(secure, addresses);
    // A server of its own for each case, with the one player who asks.
    const std::filesystem::path database = Engine::Paths::data() / "connection-cap.db";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(database.string() + suffix);
    Backend::ServerSettings settings = Backend::ServerSettings::FromConfig(database, false);
    if (state.range(1) > 0) settings.limits.connections = int(state.range(1));
    Backend::Server server(settings);
    Backend::Staging::Change(server, "cap-player", Engine::Json::object());
    GameService::token = "token-cap-player";
    server.WithStore(
        [&](Backend::Store& store) { store.AddToken(store.FindByPlayerId("cap-player")->id, GameService::token, 1); });
    const std::string ping = GameService::CreateForm(RequestBody(), true).body();
    GameService::token.clear();

    const int64_t filesBefore = OpenFiles();
    const Backend::HttpFront front(server, secure ? Certificate() : Backend::HttpFront::Options{"127.0.0.1:0"});
    const std::string& origin = front.address();
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1, origin.rfind('/') - origin.rfind(':') - 1));
    const Tls tls(secure ? SSL_CTX_new(TLS_client_method()) : nullptr, SSL_CTX_free);
    // The known address holds a connection of its own from before the crowd came.
    Caller kept(tls.get(), "127.5.0.1", port);
    if (!kept.Ask(ping, true)) return state.SkipWithError("The known address was not answered");
    crowd.Start(port);

    std::vector<double> fresh, known;
    size_t freshWithin = 0, knownWithin = 0, freshAsked = 0, knownAsked = 0;
    double held = 0, opensPerSecond = 0, load = 0;
    for (auto _ : state) {
        const int64_t most =
            std::min<int64_t>(int64_t(addresses) * CONNECTIONS_PER_ADDRESS, settings.limits.connections);
        for (const Clock::time_point end = Clock::now() + LONGEST_FILL;
             crowd.Counts().first < most * 95 / 100 && Clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The files that the server has open, nearly all of them connections: the crowd's own count also has those
        // that wait in the listener's queue.
        held = double(OpenFiles() - filesBefore);
        const int64_t openedBefore = crowd.Counts().second;
        const Clock::time_point start = Clock::now();
        Clock::time_point nextKeep = start;
        for (int n = 0; Clock::now() - start < MEASURED; ++n) {
            if (Clock::now() >= nextKeep) {
                kept.Ask(ping, true);
                nextKeep = Clock::now() + std::chrono::seconds(1);
            }
            const bool isNew = n % 2 == 0;
            const Clock::time_point asked = Clock::now();
            Caller caller(
                tls.get(),
                isNew ? "127.4." + std::to_string(n / 500) + "." + std::to_string(1 + n / 2 % 250) : "127.5.0.1", port);
            const bool answered = caller.Ask(ping, false);
            const double taken = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
            const bool within = answered && taken < 1000;
            (isNew ? freshAsked : knownAsked) += 1;
            (isNew ? freshWithin : knownWithin) += within;
            if (answered) (isNew ? fresh : known).push_back(taken);
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        opensPerSecond =
            double(crowd.Counts().second - openedBefore) / std::chrono::duration<double>(Clock::now() - start).count();
        load = Load();
    }
    state.counters["server_files"] = held;
    state.counters["crowd_opens_per_s"] = opensPerSecond;
    state.counters["new_within_1s_%"] = Percent(freshWithin, freshAsked);
    state.counters["known_within_1s_%"] = Percent(knownWithin, knownAsked);
    state.counters["asked"] = double(freshAsked + knownAsked);
    Report(state, "new_", fresh);
    Report(state, "known_", known);
    state.counters["load_1min"] = load;
}

void OneRound(benchmark::internal::Benchmark* round) {
    round->ArgNames({"addresses", "connections"})
        ->Args({320, 0})
        ->Args({40, 2000})
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
}

} // namespace

BENCHMARK_CAPTURE(NewConnectionsBesideACrowdAtTheCap, clear, false)->Apply(OneRound);
BENCHMARK_CAPTURE(NewConnectionsBesideACrowdAtTheCap, tls, true)->Apply(OneRound);
