#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "backend/front/RequestReader.h"
#include "game/server/GameService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RANKED_ACCOUNTS = 100'000;
constexpr int SIGNED_IN_PLAYERS = 1000;
constexpr auto ROUND_LENGTH = std::chrono::seconds(3);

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
        }
        GameService::token.clear();
    }

    Backend::Server server;
    std::vector<std::string> forms;
};

/// Connections from many loopback addresses that each send a byte of a request head every second, until destroyed.
class SlowClients {
public:
    SlowClients(int port, int count) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * rlim_t(count) + 256));
        setrlimit(RLIMIT_NOFILE, &files);
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
            inet_pton(AF_INET, ("127.0.1." + std::to_string(1 + i / 40)).c_str(), &address.sin_addr);
            bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
            address.sin_port = htons(uint16_t(port));
            inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                sockets.push_back(socket);
            else
                close(socket);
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

/// What else the server has to take during a round.
enum class Load {
    none,
    /// A thousand connections that each send a byte every second.
    slowClients,
    /// One connection that sends empty lines and nothing else.
    emptyLines,
    /// One connection that sends a body in chunks of one byte each.
    oneByteChunks,
};

std::unique_ptr<Streamer> StreamerFor(Load load, int port) {
    const std::string head = "POST /js/api/status HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (load == Load::emptyLines) return std::make_unique<Streamer>(port, "", "\r\n");
    if (load == Load::oneByteChunks)
        return std::make_unique<Streamer>(port, head + "Transfer-Encoding: chunked\r\n\r\n", "1\r\na\r\n");
    return nullptr;
}

/// That many connections each send one request after another over loopback HTTP, beside the load.
void ServerRequests(benchmark::State& state, const std::string& path, Scores scores, Load load = Load::none) {
    static CrowdedServer sharedScores(Scores::shared);
    static CrowdedServer distinctScores(Scores::distinct);
    CrowdedServer& crowded = scores == Scores::shared ? sharedScores : distinctScores;
    const Backend::HttpFront front(crowded.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));
    const SlowClients slow(port, load == Load::slowClients ? 1000 : 0);
    const std::unique_ptr<Streamer> streamer = StreamerFor(load, port);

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

    std::ranges::sort(milliseconds);
    if (streamer) {
        state.counters["streamed_MB/s"] = benchmark::Counter(double(streamer->sent) / 1e6, benchmark::Counter::kIsRate);
        state.counters["streamer_connections"] = double(streamer->connections);
    }
    state.counters["requests"] = benchmark::Counter(double(milliseconds.size()), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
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
                  Load::slowClients)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, ping_beside_a_stream_of_empty_lines, GameService::API_EP_PING, Scores::shared,
                  Load::emptyLines)
    ->Apply(OneRoundOfOneConnection);
BENCHMARK_CAPTURE(ServerRequests, ping_beside_a_stream_of_one_byte_chunks, GameService::API_EP_PING, Scores::shared,
                  Load::oneByteChunks)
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
