#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "backend/Staging.h"
#include "game/server/GameService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Paths.h"
#include "tools/bench/LoopbackClients.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RANKED_ACCOUNTS = 20'000;
constexpr int SIGNED_IN_PLAYERS = 200;
/// Long enough for a crowd that has just connected to be sending all along.
constexpr auto SETTLING = std::chrono::seconds(1);
constexpr auto ROUND_LENGTH = std::chrono::seconds(3);
constexpr size_t BULKY_FORM = 60 << 10;

/// A server on disk with a ranked season and signed-in players who have cleared every stage, with their pings and a
/// status form of about 60 KB, near the largest that counts as small, as any copy of the game can send.
struct PlayersServer {
    PlayersServer() : server(Backend::ServerSettings::FromConfig(Engine::Paths::data() / "turns.db", false)) {
        Backend::Staging::AddRivals(server, RANKED_ACCOUNTS, [](int n) { return 2 + n * 7919 % 2000; });
        for (int n = 1; n <= RANKED_ACCOUNTS; n += RANKED_ACCOUNTS / SIGNED_IN_PLAYERS) {
            const std::string playerId = "rival-" + std::to_string(n);
            Backend::Staging::Change(server, playerId, {{"cleared", server.rules().stages.count}});
            GameService::token = "token-" + playerId;
            server.WithStore([&](Backend::Store& store) {
                store.AddToken(store.FindByPlayerId(playerId)->id, GameService::token, 1);
            });
            const auto params = RequestBody().Add("playerName", "Rival " + std::to_string(n));
            pings.push_back(GameService::CreateForm(params, true).body());
            for (size_t pad = BULKY_FORM * 3 / 4; bulkyForm.empty() || bulkyForm.size() > BULKY_FORM; pad -= 256)
                bulkyForm = GameService::CreateForm(RequestBody(params).Add("pad", std::string(pad, 'p')), true).body();
        }
        GameService::token.clear();
    }

    Backend::Server server;
    std::vector<std::string> pings;
    std::string bulkyForm;
};

PlayersServer& Players() {
    static PlayersServer made;
    return made;
}

/// One connection pings again and again beside that many loopback addresses that each send a status form of about
/// 60 KB after another on a connection of its own: the requests of a crowd that sends large forms from ever more
/// addresses, which the server must not make a small one wait behind.
void PingBesideBulkyFormsFromEachAddress(benchmark::State& state) {
    PlayersServer& players = Players();
    const Backend::HttpFront front(players.server, {"127.0.0.1:0"});
    const std::string origin = front.address().substr(0, front.address().rfind('/'));
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));
    const int addresses = int(state.range(0));
    std::vector<double> milliseconds;
    double crowdAnswers = 0, seconds = 0;
    bool failed = false;
    for (auto _ : state) {
        const LoopbackClients::FormCrowd crowd(port, addresses, addresses, players.bulkyForm);
        std::this_thread::sleep_for(SETTLING);
        const uint64_t answeredBefore = crowd.answered;
        const auto begin = Clock::now();
        httplib::Client client(origin);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const auto end = Clock::now() + ROUND_LENGTH;
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            const auto reply = client.Post(std::string("/js") + GameService::API_EP_PING,
                                           players.pings[milliseconds.size() % players.pings.size()],
                                           "application/x-www-form-urlencoded");
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            failed = failed || !reply || !reply->body.starts_with(R"({"c":0,)");
        }
        crowdAnswers = double(crowd.answered - answeredBefore);
        seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    }
    if (failed) return state.SkipWithError("A ping failed");
    state.counters["pings"] = double(milliseconds.size());
    LoopbackClients::Report(state, "", milliseconds);
    state.counters["crowd_answers/s"] = crowdAnswers / seconds;
    state.counters["crowd_MB/s"] = crowdAnswers * double(players.bulkyForm.size()) / 1e6 / seconds;
}

BENCHMARK(PingBesideBulkyFormsFromEachAddress)
    ->ArgName("addresses")
    ->Arg(800)
    ->Arg(2000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
