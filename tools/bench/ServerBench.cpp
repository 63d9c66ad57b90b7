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

/// That many connections each send one request after another over loopback HTTP, beside that many slow clients.
void ServerRequests(benchmark::State& state, const std::string& path, Scores scores, int slowClients = 0) {
    static CrowdedServer sharedScores(Scores::shared);
    static CrowdedServer distinctScores(Scores::distinct);
    CrowdedServer& crowded = scores == Scores::shared ? sharedScores : distinctScores;
    const Backend::HttpFront front(crowded.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const SlowClients slow(std::stoi(origin.substr(origin.rfind(':') + 1)), slowClients);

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
    state.counters["requests"] = benchmark::Counter(double(milliseconds.size()), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

/// Each case is one round of `ROUND_LENGTH`, timed by the clock on the wall.
void OneRoundOfEightConnections(benchmark::internal::Benchmark* round) {
    round->ArgName("connections")->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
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
BENCHMARK_CAPTURE(ServerRequests, status_beside_1000_slow_clients, GameService::API_EP_STATUS, Scores::shared, 1000)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, ranking_shared, GameService::API_EP_RANKS, Scores::shared)
    ->Apply(OneRoundOfEightConnections);
BENCHMARK_CAPTURE(ServerRequests, ranking_distinct, GameService::API_EP_RANKS, Scores::distinct)
    ->Apply(OneRoundOfEightConnections);
