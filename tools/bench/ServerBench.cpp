#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "backend/front/RequestReader.h"
#include "backend/wire/Wire.h"
#include "game/server/GameService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Paths.h"
#include "tools/bench/LoopbackClients.h"

namespace {

using Clock = std::chrono::steady_clock;
using LoopbackClients::ConnectFrom;
using LoopbackClients::FormCrowd;
using LoopbackClients::Report;
using LoopbackClients::RoomForConnections;

constexpr int RANKED_ACCOUNTS = 100'000;
constexpr int SIGNED_IN_PLAYERS = 1000;
constexpr auto ROUND_LENGTH = std::chrono::seconds(3);
constexpr size_t MEGABYTE = 1 << 20;

enum class Scores {
    /// Most are low and shared by many, as in a real season.
    shared,
    /// No two alike.
    distinct,
};

int RivalScore(Scores scores, int n) {
    const int64_t shuffled = n * 7919LL % RANKED_ACCOUNTS;
    if (scores == Scores::distinct) return 2 + int(3 * shuffled);
    return 2 + int(2000 * std::pow(double(shuffled) / RANKED_ACCOUNTS, 2));
}

/// A server on disk with a full season, and signed-in players from all over its ranking who have cleared every stage.
struct CrowdedServer {
    explicit CrowdedServer(Scores scores)
        : server(Backend::ServerSettings::FromConfig(
              Engine::Paths::data() / (scores == Scores::shared ? "crowded-shared.db" : "crowded-distinct.db"),
              false)) {
        Backend::Staging::AddRivals(server, RANKED_ACCOUNTS, [scores](int n) { return RivalScore(scores, n); });
        for (int n = 1; n <= RANKED_ACCOUNTS; n += RANKED_ACCOUNTS / SIGNED_IN_PLAYERS - 1) {
            const std::string playerId = "rival-" + std::to_string(n);
            Backend::Staging::Change(server, playerId, {{"cleared", server.rules().stages.count}});
            GameService::token = "token-" + playerId;
            server.WithStore([&](Backend::Store& store) {
                store.AddToken(store.FindByPlayerId(playerId)->id, GameService::token, 1);
            });
            const auto params = RequestBody().Add("playerName", "Rival " + std::to_string(n));
            forms.push_back(GameService::CreateForm(params, true).body());
            // Near the largest that counts as small, as any copy of the game can send.
            for (size_t pad = BULKY_FORM * 3 / 4; bulkyForm.empty() || bulkyForm.size() > BULKY_FORM; pad -= 256)
                bulkyForm = GameService::CreateForm(RequestBody(params).Add("pad", std::string(pad, 'p')), true).body();
        }
        GameService::token.clear();
    }

    static constexpr size_t BULKY_FORM = 60 << 10;

    Backend::Server server;
    std::vector<std::string> forms;
    /// A status form of about 60 KB.
    std::string bulkyForm;
};

/// Each kind made once, on the first case that needs it.
CrowdedServer& Crowded(Scores scores) {
    static CrowdedServer sharedScores(Scores::shared);
    static CrowdedServer distinctScores(Scores::distinct);
    return scores == Scores::shared ? sharedScores : distinctScores;
}

int PortOf(const std::string& origin) {
    return std::stoi(origin.substr(origin.rfind(':') + 1));
}

/// Connections from many loopback addresses that each send a byte of a request head every second, until destroyed.
class SlowClients {
public:
    SlowClients(int port, int count) {
        RoomForConnections(count);
        for (int i = 0; i < count; ++i) {
            if (const int socket = ConnectFrom("127.0.1." + std::to_string(1 + i / 40), port); socket >= 0)
                sockets.push_back(socket);
        }
        trickler = std::jthread([this](const std::stop_token& stop) {
            const std::string head = "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
            for (size_t sent = 0; !stop.stop_requested(); ++sent) {
                for (const int socket : sockets) send(socket, &head[std::min(sent, head.size() - 1)], 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
    }
    ~SlowClients() {
        trickler = {};
        for (const int socket : sockets) close(socket);
    }

private:
    std::vector<int> sockets;
    std::jthread trickler;
};

/// One connection from an address of its own that sends the same bytes over and over, as fast as loopback takes them,
/// and connects again whenever the server hangs up, until destroyed.
class Streamer {
public:
    Streamer(int port, std::string first, std::string again) {
        sender =
            std::jthread([this, port, first = std::move(first), again = std::move(again)](const std::stop_token& stop) {
                // Many copies to a send, so that the bytes come as fast as the server takes them.
                std::string batch;
                while (batch.size() < 64 * 1024) batch += again;
                while (!stop.stop_requested()) {
                    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
                    inet_pton(AF_INET, "127.0.3.1", &address.sin_addr);
                    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
                    address.sin_port = htons(uint16_t(port));
                    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
                    bool open = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                                (first.empty() || send(socket, first.data(), first.size(), MSG_NOSIGNAL) > 0);
                    while (open && !stop.stop_requested()) {
                        const ssize_t count = send(socket, batch.data(), batch.size(), MSG_NOSIGNAL);
                        open = count > 0;
                        if (open) sent += uint64_t(count);
                    }
                    close(socket);
                    ++connections;
                }
            });
    }

    std::atomic<uint64_t> sent = 0;
    std::atomic<uint64_t> connections = 0;

private:
    std::jthread sender;
};

/// A connection that streams what a server must read and can make nothing of.
enum class Stream {
    none,
    /// Empty lines and nothing else.
    emptyLines,
    /// A body in chunks of one byte each.
    oneByteChunks,
};

std::unique_ptr<Streamer> StreamerFor(Stream stream, int port) {
    const std::string head = "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (stream == Stream::emptyLines) return std::make_unique<Streamer>(port, "", "\r\n");
    if (stream == Stream::oneByteChunks)
        return std::make_unique<Streamer>(port, head + "Transfer-Encoding: chunked\r\n\r\n", "1\r\na\r\n");
    return nullptr;
}

/// The bytes of this process that are in memory.
size_t Resident() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

/// Connections from 50 loopback addresses that each send all but the last byte of a body just under the largest form,
/// as fast as the server takes it, and then that byte slowly, until destroyed; meanwhile the most memory that the
/// process took is noted.
class LargeBodies {
public:
    LargeBodies(int port, int count) : body(Backend::Wire::LARGEST_FORM - 1, 'a') {
        RoomForConnections(count);
        const std::string head =
            "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n";
        for (int i = 0; i < count; ++i)
            if (const int socket = ConnectFrom("127.0.3." + std::to_string(1 + i % ADDRESSES), port); socket >= 0) {
                send(socket, head.data(), head.size(), MSG_NOSIGNAL);
                senders.push_back({socket});
            }
        sender = std::jthread([this](const std::stop_token& stop) {
            for (auto trickle = Clock::now(); !stop.stop_requested();) {
                const bool trickling = Clock::now() >= trickle;
                for (Sender& each : senders) {
                    const size_t left = body.size() - each.sent;
                    const size_t most = left > 1 ? std::min<size_t>(64 << 10, left - 1) : trickling ? left : 0;
                    const ssize_t count =
                        most ? send(each.socket, &body[each.sent], most, MSG_NOSIGNAL | MSG_DONTWAIT) : 0;
                    if (count > 0) each.sent += size_t(count);
                }
                if (trickling) trickle = Clock::now() + std::chrono::seconds(1);
                most = std::max(most.load(), Resident());
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~LargeBodies() {
        sender = {};
        for (const Sender& each : senders) close(each.socket);
    }

    size_t mostResident() const { return most; }

private:
    static constexpr int ADDRESSES = 50;
    struct Sender {
        int socket;
        size_t sent = 0;
    };

    const std::string body;
    std::vector<Sender> senders;
    std::atomic<size_t> most = 0;
    std::jthread sender;
};

/// Clients that take their time on purpose, beside those that ask.
struct Crowd {
    /// Each sends a byte of a head every second.
    int slowHeads = 0;
    /// Each sends a large body, all but its last byte at once.
    int largeBodies = 0;
    /// Each sends a status form of about 60 KB after another.
    int bulkyForms = 0;
    Stream stream = Stream::none;
};

/// That many connections each send one request after another over loopback HTTP, beside a crowd of slow clients or a
/// stream.
void ServerRequests(benchmark::State& state, const std::string& path, Scores scores, Crowd crowd = {}) {
    CrowdedServer& crowded = Crowded(scores);
    const Backend::HttpFront front(crowded.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const size_t before = Resident();
    const SlowClients slow(PortOf(origin), crowd.slowHeads);
    const LargeBodies large(PortOf(origin), crowd.largeBodies);
    const std::unique_ptr<Streamer> streamer = StreamerFor(crowd.stream, PortOf(origin));
    const FormCrowd bulky(PortOf(origin), crowd.bulkyForms, 16, crowded.bulkyForm);

    std::mutex mutex;
    std::vector<double> milliseconds;
    std::atomic<size_t> nextPlayer = 0;
    std::atomic<bool> refused = false;
    const auto keepAsking = [&](Clock::time_point end) {
        httplib::Client client(origin);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            const auto reply = client.Post("/js" + path, crowded.forms[nextPlayer++ % crowded.forms.size()],
                                           "application/x-www-form-urlencoded");
            const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
            if (!reply || !reply->body.starts_with(R"({"c":0,)")) refused = true;
            const std::lock_guard lock(mutex);
            milliseconds.push_back(taken.count());
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> connections;
        for (int i = 0; i < state.range(0); ++i) connections.emplace_back(keepAsking, Clock::now() + ROUND_LENGTH);
    }
    if (refused) return state.SkipWithError("A request failed");
    if (streamer) {
        state.counters["streamed_MB/s"] = benchmark::Counter(double(streamer->sent) / 1e6, benchmark::Counter::kIsRate);
        state.counters["streamer_connections"] = double(streamer->connections);
    }
    state.counters["requests"] = benchmark::Counter(double(milliseconds.size()), benchmark::Counter::kIsRate);
    Report(state, "", milliseconds);
    if (crowd.bulkyForms > 0) {
        state.counters["crowd_answers"] = benchmark::Counter(double(bulky.answered), benchmark::Counter::kIsRate);
        state.counters["crowd_form_kb"] = double(crowded.bulkyForm.size()) / 1024;
    }
    if (crowd.largeBodies > 0) state.counters["resident_mb_more"] = double(large.mostResident() - before) / MEGABYTE;
}

/// Clients from 16 addresses, two on each, that each start TLS handshakes one after another as fast as they can until
/// destroyed: each sends its greeting, waits for the server's answer, which the server had to sign, and hangs up. So
/// the server pays for each what a whole handshake costs it, and the flood for each very little.
class HandshakeFlood {
public:
    explicit HandshakeFlood(int port) : tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
        for (int i = 0; i < 2 * ADDRESSES; ++i)
            threads.emplace_back([this, port, i](const std::stop_token& stop) {
                const std::string from = "127.0.4." + std::to_string(1 + i % ADDRESSES);
                while (!stop.stop_requested()) {
                    const int socket = ConnectFrom(from, port);
                    if (socket < 0) continue;
                    SSL* session = SSL_new(tls.get());
                    SSL_set_fd(session, socket);
                    SSL_set_connect_state(session);
                    fcntl(socket, F_SETFL, O_NONBLOCK);
                    SSL_do_handshake(session);
                    ERR_clear_error();
                    pollfd answer{.fd = socket, .events = POLLIN};
                    char byte = 0;
                    const bool answered = poll(&answer, 1, 1000) > 0 && recv(socket, &byte, 1, MSG_PEEK) > 0;
                    ++(answered ? made : refused);
                    SSL_free(session);
                    close(socket);
                }
            });
    }

    static constexpr int ADDRESSES = 16;
    std::atomic<int> made = 0;
    std::atomic<int> refused = 0;

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls;
    std::vector<std::jthread> threads;
};

/// A certificate for 127.0.0.1 and its key, made with `key` as the `-newkey` of `openssl req`.
Backend::HttpFront::Options Certificate(const std::string& key) {
    const std::filesystem::path folder = Engine::Paths::data() / "bench-tls";
    std::filesystem::create_directories(folder);
    const std::string in = "'" + folder.string() + "'/";
    const std::string command = "openssl req -x509 -newkey " + key + " -nodes -subj /CN=bench -addext " +
                                "subjectAltName=IP:127.0.0.1 -keyout " + in + "key.pem -out " + in +
                                "cert.pem 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
    return {"127.0.0.1:0", folder / "cert.pem", folder / "key.pem"};
}

/// Over TLS, one client asks again and again on the connection it keeps, and another opens a new connection for each
/// request, beside a flood of handshakes.
void RequestsBesideAHandshakeFlood(benchmark::State& state, const std::string& key) {
    CrowdedServer& crowded = Crowded(Scores::shared);
    const Backend::HttpFront front(crowded.server, Certificate(key));
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const int port = PortOf(origin);
    const std::string ping = crowded.forms.front();
    std::vector<double> kept, fresh;
    std::atomic<bool> failed = false;
    const auto ask = [&](httplib::SSLClient& client, std::vector<double>& into) {
        const auto start = Clock::now();
        const auto reply = client.Post("/js/api/ping", ping, "application/x-www-form-urlencoded");
        if (!reply || !reply->body.starts_with(R"({"c":0,)")) failed = true;
        into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    const auto client = [&] {
        auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        made->enable_server_certificate_verification(false);
        made->set_tcp_nodelay(true);
        made->set_keep_alive(true);
        return made;
    };
    double made = 0, refused = 0;
    for (auto _ : state) {
        const HandshakeFlood flood(port);
        const auto end = Clock::now() + ROUND_LENGTH;
        std::jthread keeper([&] {
            const auto keptClient = client();
            while (Clock::now() < end) ask(*keptClient, kept);
        });
        while (Clock::now() < end) {
            const auto newcomer = client();
            ask(*newcomer, fresh);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        keeper.join();
        made = flood.made;
        refused = flood.refused;
    }
    if (failed) return state.SkipWithError("A request failed");
    Report(state, "kept_", kept);
    Report(state, "new_", fresh);
    state.counters["flood_handshakes"] = benchmark::Counter(made, benchmark::Counter::kIsRate);
    state.counters["flood_refused"] = benchmark::Counter(refused, benchmark::Counter::kIsRate);
}

/// Heads that each say their body is as long as their address's share allows and then send nothing more, until
/// destroyed: four of 2,097,000 bytes from each of 64 loopback addresses, and then heads of halving lengths from 18
/// more, each tried again shorter when it is refused at once, as an attacker fills what is left: some 16 KB that
/// promise the whole of the server's budget.
class PromisingHeads {
public:
    explicit PromisingHeads(int port) {
        RoomForConnections(300);
        // Whether the head is still held a moment after it was sent.
        const auto send = [&](const std::string& from, size_t length, int wait) {
            const std::string head =
                "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) +
                "\r\n\r\n";
            const int socket = ConnectFrom(from, port);
            if (socket < 0) return false;
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
            pollfd answer{.fd = socket, .events = POLLIN};
            if (wait > 0 && poll(&answer, 1, wait) > 0) {
                close(socket);
                return false;
            }
            sockets.push_back(socket);
            return true;
        };
        for (int i = 0; i < 4 * 64; ++i) send("127.0.5." + std::to_string(1 + i / 4), 2'097'000, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (size_t address = 1, length = 2'097'000 / 2; address <= 18 && length >= 64;) {
            if (send("127.0.6." + std::to_string(address), length, 150))
                ++address;
            else
                length /= 2;
        }
    }
    ~PromisingHeads() {
        for (const int socket : sockets) close(socket);
    }

private:
    std::vector<int> sockets;
};

/// A player who opens a new connection for each request, beside heads that promise the whole budget.
void NewConnectionsBesidePromisingHeads(benchmark::State& state) {
    CrowdedServer& crowded = Crowded(Scores::shared);
    const Backend::HttpFront front(crowded.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const PromisingHeads heads(PortOf(origin));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<double> milliseconds;
    size_t withinASecond = 0;
    for (auto _ : state) {
        for (const auto end = Clock::now() + ROUND_LENGTH; Clock::now() < end;) {
            httplib::Client newcomer(origin);
            newcomer.set_tcp_nodelay(true);
            newcomer.set_read_timeout(std::chrono::seconds(2));
            const auto start = Clock::now();
            const auto reply =
                newcomer.Post("/js/api/status", crowded.forms[milliseconds.size() % crowded.forms.size()],
                              "application/x-www-form-urlencoded");
            const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
            const bool answered = reply && reply->body.starts_with(R"({"c":0,)");
            // One that is not answered counts as the slowest of all.
            milliseconds.push_back(answered ? taken.count() : 1e6);
            withinASecond += answered && taken < std::chrono::seconds(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    Report(state, "", milliseconds);
    std::ranges::sort(milliseconds);
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["within_1s_%"] = 100.0 * double(withinASecond) / double(milliseconds.size());
}

/// The first flight of a TLS client that offers `groups`, with a key share for the first of them, as a stranger would
/// record it once to send it again and again.
std::string RecordedHello(const char* groups) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set1_groups_list(context.get(), groups);
    SSL* session = SSL_new(context.get());
    BIO* written = BIO_new(BIO_s_mem());
    SSL_set_bio(session, BIO_new(BIO_s_mem()), written);
    SSL_set_connect_state(session);
    SSL_do_handshake(session);
    ERR_clear_error();
    char* bytes = nullptr;
    const long count = BIO_get_mem_data(written, &bytes);
    std::string hello(bytes, size_t(count));
    SSL_free(session);
    return hello;
}

/// From many loopback addresses, each opening as many new connections a second as an address may, sends the same
/// recorded greeting on each, waits a second at most for the server to say anything, and hangs up, until destroyed.
/// Each costs the sender a few system calls, and the server whatever the greeting makes it do.
class HelloReplay {
public:
    HelloReplay(int port, std::string hello, int addresses, int perSecond) : hello(std::move(hello)) {
        RoomForConnections(addresses * perSecond * 2);
        for (int thread = 0; thread < THREADS; ++thread)
            threads.emplace_back([this, port, addresses, perSecond, thread](const std::stop_token& stop) {
                Replay(stop, port, addresses, perSecond, thread);
            });
    }

    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> unanswered = 0;

private:
    static constexpr int THREADS = 4;
    struct Open {
        int socket;
        Clock::time_point since;
        bool sent = false;
    };

    void Replay(const std::stop_token& stop, int port, int addresses, int perSecond, int thread) {
        std::vector<std::string> from;
        for (int i = thread; i < addresses; i += THREADS)
            from.push_back("127.0." + std::to_string(7 + i / 250) + "." + std::to_string(1 + i % 250));
        const auto every = std::chrono::nanoseconds(std::chrono::seconds(1)) / perSecond;
        std::vector<Open> open;
        std::vector<pollfd> watched;
        for (auto next = Clock::now(); !stop.stop_requested();) {
            for (const auto now = Clock::now(); next <= now; next += every)
                for (const std::string& address : from)
                    if (const int socket = ConnectSoon(address, port); socket >= 0) open.push_back({socket, now});
            watched.clear();
            for (const Open& each : open)
                watched.push_back({.fd = each.socket, .events = short(each.sent ? POLLIN : POLLOUT)});
            poll(watched.data(), watched.size(), 2);
            const auto now = Clock::now();
            for (size_t i = 0; i < open.size(); ++i) {
                Open& each = open[i];
                bool done = now - each.since > std::chrono::seconds(1);
                if (done) {
                    ++unanswered;
                } else if (watched[i].revents & (POLLERR | POLLHUP)) {
                    ++refused;
                    done = true;
                } else if (!each.sent && (watched[i].revents & POLLOUT)) {
                    each.sent = send(each.socket, hello.data(), hello.size(), MSG_NOSIGNAL) > 0;
                    if (!each.sent) ++refused;
                    done = !each.sent;
                } else if (each.sent && (watched[i].revents & POLLIN)) {
                    char byte = 0;
                    ++(recv(each.socket, &byte, 1, 0) > 0 ? answered : refused);
                    done = true;
                }
                if (done) close(std::exchange(each.socket, -1));
            }
            std::erase_if(open, [](const Open& each) { return each.socket < 0; });
        }
        for (const Open& each : open) close(each.socket);
    }

    /// A socket that connects from `from` without waiting; -1 when it cannot.
    static int ConnectSoon(const std::string& from, int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS)
            return socket;
        close(socket);
        return -1;
    }

    const std::string hello;
    std::vector<std::jthread> threads;
};

/// How long one request took from a new TLS connection from `from`, answered by its envelope; nothing when it failed or
/// took longer than 10 s.
std::optional<double> AskOnANewConnection(SSL_CTX* tls, const std::string& from, int port, const std::string& form) {
    const auto start = Clock::now();
    const int socket = ConnectFrom(from, port);
    if (socket < 0) return std::nullopt;
    const timeval wait{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    SSL* session = SSL_new(tls);
    SSL_set_fd(session, socket);
    const std::string request =
        "POST /js/api/ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(form.size()) + "\r\n\r\n" + form;
    std::string answer;
    if (SSL_connect(session) == 1 && SSL_write(session, request.data(), int(request.size())) > 0)
        for (char bytes[4096]; Clock::now() - start < std::chrono::seconds(10);) {
            const int count = SSL_read(session, bytes, sizeof bytes);
            if (count <= 0) break;
            answer.append(bytes, size_t(count));
        }
    ERR_clear_error();
    SSL_free(session);
    close(socket);
    if (answer.find(R"({"c":0,)") == std::string::npos) return std::nullopt;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time that this process has taken so far.
std::chrono::duration<double> ProcessorTime() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return std::chrono::duration<double>(seconds(used.ru_utime) + seconds(used.ru_stime));
}

/// Over TLS, new connections one after another, each with one request, beside a recorded greeting that offers
/// `groups`, with a key share for the first, sent again and again from as many addresses as the case's argument, each
/// at its limit of new connections.
void NewConnectionsBesideReplayedHellos(benchmark::State& state, const char* groups) {
    CrowdedServer& crowded = Crowded(Scores::shared);
    const Backend::HttpFront front(crowded.server, Certificate("ec -pkeyopt ec_paramgen_curve:P-256"));
    const int port = PortOf(front.address().substr(0, front.address().rfind('/')));
    const std::string ping = crowded.forms.front();
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    std::vector<double> fresh;
    int failed = 0;
    double answered = 0, refused = 0, unanswered = 0, cores = 0;
    for (auto _ : state) {
        // A little under the limit, so that none of them is refused for coming early.
        const HelloReplay replay(port, RecordedHello(groups), int(state.range(0)),
                                 crowded.server.limits().newConnectionsPerSecond - 1);
        // Until what the server has to do for them is as far behind as it gets.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto used = ProcessorTime();
        const auto end = Clock::now() + ROUND_LENGTH;
        for (int n = 0; Clock::now() < end; ++n) {
            // Each from an address of its own, as a new player's.
            const std::string from = "127.0.9." + std::to_string(1 + n % 250);
            if (const std::optional<double> taken = AskOnANewConnection(tls.get(), from, port, ping))
                fresh.push_back(*taken);
            else
                ++failed;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        cores = (ProcessorTime() - used) / (ROUND_LENGTH + (Clock::now() - end));
        answered = replay.answered;
        refused = replay.refused;
        unanswered = replay.unanswered;
    }
    Report(state, "new_", fresh);
    state.counters["new_failed"] = failed;
    state.counters["process_cores"] = cores;
    state.counters["replays_answered"] = benchmark::Counter(answered, benchmark::Counter::kIsRate);
    state.counters["replays_refused"] = benchmark::Counter(refused, benchmark::Counter::kIsRate);
    state.counters["replays_unanswered"] = benchmark::Counter(unanswered, benchmark::Counter::kIsRate);
}

/// That many connections from loopback addresses, 60 on each, that each send a TLS client's greeting and then nothing
/// more: the most memory that the process took while the server answered them, what it held 10 s after they had all
/// hung up, and how long the requests of new players over TLS took meanwhile. The connections are made by a child
/// process, since both ends of so many would take more files than one process may open.
void MemoryBesideStalledHandshakes(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::string hello = RecordedHello("X25519:P-256");
    CrowdedServer& crowded = Crowded(Scores::shared);
    const Backend::HttpFront::Options secure = Certificate("ec -pkeyopt ec_paramgen_curve:P-256");
    RoomForConnections(count);
    std::vector<sockaddr_in> sources(size_t(count), sockaddr_in{.sin_family = AF_INET, .sin_port = 0});
    for (int i = 0; i < count; ++i)
        inet_pton(AF_INET, ("127.1." + std::to_string(i / 60 / 250) + "." + std::to_string(1 + i / 60 % 250)).c_str(),
                  &sources[size_t(i)].sin_addr);
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return state.SkipWithError("No pipe");
    // Before any thread starts, and the child makes only calls that need no memory of their own.
    const pid_t child = fork();
    if (child == 0) {
        sockaddr_in server{.sin_family = AF_INET};
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (read(toChild[0], &server.sin_port, sizeof server.sin_port) != sizeof server.sin_port) _exit(1);
        for (const sockaddr_in& source : sources) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0)
                ::send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
        }
        char done = 1;
        if (write(fromChild[1], &done, 1) != 1 || read(toChild[0], &done, 1) < 0) _exit(1);
        _exit(0);
    }
    double most = 0, after = 0;
    const double before = double(Resident()) / MEGABYTE;
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::string ping = crowded.forms.front();
    std::vector<double> fresh;
    int newcomers = 0;
    for (auto _ : state) {
        const Backend::HttpFront front(crowded.server, secure);
        const int number = PortOf(front.address().substr(0, front.address().rfind('/')));
        const auto port = htons(uint16_t(number));
        char done = 0;
        if (write(toChild[1], &port, sizeof port) != sizeof port || read(fromChild[0], &done, 1) != 1)
            return state.SkipWithError("The connections were not made");
        // While the server answers the last of them, and for as long again as they took, new players come, each from
        // an address of its own.
        for (const auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end; ++newcomers) {
            most = std::max(most, double(Resident()) / MEGABYTE);
            const std::string from = "127.0.9." + std::to_string(1 + newcomers % 250);
            if (const std::optional<double> taken = AskOnANewConnection(tls.get(), from, number, ping))
                fresh.push_back(*taken);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (write(toChild[1], &done, 1) != 1) return state.SkipWithError("The connections stayed");
        waitpid(child, nullptr, 0);
        for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
            most = std::max(most, double(Resident()) / MEGABYTE);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        after = double(Resident()) / MEGABYTE;
    }
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(end);
    state.counters["resident_mb_before"] = before;
    state.counters["resident_mb_at_most"] = most;
    state.counters["resident_mb_10s_after"] = after;
    Report(state, "new_", fresh);
    state.counters["new_failed"] = double(newcomers) - double(fresh.size());
}

/// Each case is one round of `ROUND_LENGTH`, timed by the clock on the wall.
void OneRound(benchmark::internal::Benchmark* round, int connections) {
    round->ArgName("connections")->Arg(connections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}
void OneRoundOfEightConnections(benchmark::internal::Benchmark* round) {
    OneRound(round, 8);
}
void OneRoundOfOneConnection(benchmark::internal::Benchmark* round) {
    OneRound(round, 1);
}

/// What the requests that the reader is fed hold.
enum class Shape {
    /// One body of a megabyte.
    body,
    /// Short requests, each after as many empty lines as it may have.
    emptyLines,
    /// One body in chunks of a byte.
    oneByteChunks,
};

/// A megabyte or so of requests of one shape, as a client would send them.
std::string RequestsOfShape(Shape shape) {
    constexpr size_t MEGABYTE = 1 << 20;
    const std::string head = "POST /js/api/ping HTTP/1.1\r\nHost: a\r\n";
    std::string bytes;
    if (shape == Shape::body)
        return head + "Content-Length: " + std::to_string(MEGABYTE) + "\r\n\r\n" + std::string(MEGABYTE, 'b');
    if (shape == Shape::emptyLines) {
        while (bytes.size() < MEGABYTE) bytes += "\r\n\r\n" + head + "\r\n";
        return bytes;
    }
    bytes = head + "Transfer-Encoding: chunked\r\n\r\n";
    while (bytes.size() < MEGABYTE) bytes += "1\r\na\r\n";
    return bytes + "0\r\n\r\n";
}

/// The request reader alone, fed pieces of `piece` bytes: its cost for each byte, whatever the requests hold.
void ReadRequests(benchmark::State& state, Shape shape) {
    const std::string bytes = RequestsOfShape(shape);
    const auto piece = size_t(state.range(0));
    uint64_t work = 0;
    for (auto _ : state) {
        Backend::Front::RequestReader reader(Backend::Wire::LARGEST_FORM);
        for (size_t at = 0; at < bytes.size(); at += piece) {
            auto step = reader.Add(std::string_view(bytes).substr(at, piece));
            while (step == Backend::Front::RequestReader::Step::DONE) step = reader.Next();
            if (step != Backend::Front::RequestReader::Step::MORE) return state.SkipWithError("A request was refused");
        }
        work = reader.work();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
    state.counters["work_per_byte"] = double(work) / double(bytes.size());
}

} // namespace

/// The copy that the embedded server keeps of its store after each request that changed it, on its worker thread: of a
/// player's store with that many play logs of 2 KB, as long as a stage's is, and as many as it keeps being 300 and
/// more.
void StoreCopy(benchmark::State& state) {
    const std::filesystem::path file = Engine::Paths::data() / ("copied-" + std::to_string(state.range(0)) + ".db");
    auto settings = Backend::ServerSettings::FromConfig(file, true);
    settings.lastGoodCopy = std::filesystem::path(file) += ".copy";
    for (const char* suffix : {"", "-wal", "-shm", ".copy"})
        std::filesystem::remove(std::filesystem::path(file) += suffix);
    Backend::Server server(settings);
    Backend::Staging::Change(server, "player", {{"cleared", 12}});
    server.WithStore([&](Backend::Store& store) {
        const int64_t account = store.FindByPlayerId("player")->id;
        for (int i = 0; i < state.range(0); ++i)
            store.AddPlayLog(account, i, Engine::Json{{"stage", 1}}, std::string(2048, char('a' + i % 26)),
                             {.recent = 1000, .refused = 1000, .topPerSeason = 1000});
    });
    for (auto _ : state) server.KeepCopy();
    state.counters["bytes"] = double(std::filesystem::file_size(settings.lastGoodCopy));
}

BENCHMARK(StoreCopy)->ArgName("logs")->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

/// Opening the store that `StoreCopy` made as the game opens its own, on the main thread at launch: every page of the
/// store and of its copy is checked.
void StoreOpen(benchmark::State& state) {
    const std::filesystem::path file = Engine::Paths::data() / ("copied-" + std::to_string(state.range(0)) + ".db");
    auto settings = Backend::ServerSettings::FromConfig(file, true);
    settings.lastGoodCopy = std::filesystem::path(file) += ".copy";
    for (auto _ : state) Backend::Server server(settings);
}

BENCHMARK(StoreOpen)->ArgName("logs")->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ServerRequests, status_shared, GameService::API_EP_STATUS, Scores::shared)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, status_distinct, GameService::API_EP_STATUS, Scores::distinct)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, status_beside_1000_slow_clients, GameService::API_EP_STATUS, Scores::shared,
                  Crowd{.slowHeads = 1000})
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, status_beside_3000_large_bodies, GameService::API_EP_STATUS, Scores::shared,
                  Crowd{.largeBodies = 3000})
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, ping_beside_a_stream_of_empty_lines, GameService::API_EP_PING, Scores::shared,
                  Crowd{.stream = Stream::emptyLines})
    ->Apply(OneRoundOfOneConnection);
BENCHMARK_CAPTURE(ServerRequests, ping_beside_a_stream_of_one_byte_chunks, GameService::API_EP_PING, Scores::shared,
                  Crowd{.stream = Stream::oneByteChunks})
    ->Apply(OneRoundOfOneConnection);
BENCHMARK_CAPTURE(ServerRequests, ping_beside_1024_bulky_forms, GameService::API_EP_PING, Scores::shared,
                  Crowd{.bulkyForms = 16 * 64})
    ->Apply(OneRoundOfOneConnection);
BENCHMARK_CAPTURE(ServerRequests, ranking_shared, GameService::API_EP_RANKS, Scores::shared)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, ranking_distinct, GameService::API_EP_RANKS, Scores::distinct)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ReadRequests, one_body, Shape::body)->ArgName("piece")->Arg(1)->Arg(16 * 1024);
BENCHMARK_CAPTURE(ReadRequests, empty_lines_before_requests, Shape::emptyLines)
    ->ArgName("piece")
    ->Arg(1)
    ->Arg(16 * 1024);
BENCHMARK_CAPTURE(ReadRequests, one_byte_chunks, Shape::oneByteChunks)->ArgName("piece")->Arg(1)->Arg(16 * 1024);
BENCHMARK_CAPTURE(RequestsBesideAHandshakeFlood, rsa, std::string("rsa:2048"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RequestsBesideAHandshakeFlood, p256, std::string("ec -pkeyopt ec_paramgen_curve:P-256"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(NewConnectionsBesideReplayedHellos, p384, "P-384:P-256:X25519")
    ->ArgName("addresses")
    ->Arg(100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(NewConnectionsBesideReplayedHellos, x25519, "X25519")
    ->ArgName("addresses")
    ->Arg(300)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(NewConnectionsBesidePromisingHeads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(MemoryBesideStalledHandshakes)
    ->ArgName("handshakes")
    ->Arg(12'000)
    ->Arg(18'900)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
