// Whatever the server answers, each operation ends in exactly one of its handlers, and the records and the player
// model take in what they can and throw nothing unexpected.
//
// Input: a line that names the operation, then the reply. A first line that begins with "raw " makes the rest the whole
// reply text; otherwise the rest is the body, sent in a good envelope.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/GameData.h"
#include "game/server/GameService.h"
#include "game/server/ReplyFields.h"
#include "game/server/wire/Api.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Config.h"
#include "platform/base/Mailbox.h"
#include "platform/base/Paths.h"
#include "platform/base/WallClock.h"
#include "platform/io/Http.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using namespace GameService;
using Fuzzing::Expect;

namespace {

const WallClock::TimePoint START = std::chrono::sys_days(std::chrono::January / 7 / 2026) + std::chrono::hours(12);

/// Answers the first request with the reply under test, and any later one (an error report) with an empty body.
struct ReplyingServer : HttpTransport {
    void Send(HttpRequest, HttpReply reply) override {
        if (!pending)
            return reply.Finish(HttpResponse::Answer(200, R"({"c": 0, "e": "", "b": ")" + EncryptData("{}") + "\"}"));
        reply.Finish(std::move(*pending));
        pending.reset();
    }
    std::optional<HttpResponse> pending;
};

struct Outcome {
    int successes = 0;
    int errors = 0;
};

/// What the screens read from a good reply's body. A value of the wrong kind throws, and ends the call as an error.
void ReadLikeTheScreens(const Json& body) {
    const Json& list = ReplyFields::Get(body, "list");
    DProduct::ParseProducts(list.is_object() ? ReplyFields::Get(list, "items") : list);
    DReward::ParseRewards(ReplyFields::Get(body, "rewards"));
    DReward::ParseRewards(ReplyFields::Get(body, "reward"));
    DRank::ParseRanks(ReplyFields::Get(body, "rankTop100"));
    DRank::ParseRanks(ReplyFields::Get(body, "rankAround"));
    const Json& extra = ReplyFields::Get(body, "extra");
    DProduct::ParseProducts(ReplyFields::Get(extra, "snakes"));
    DReward::ParseRewards(ReplyFields::Get(extra, "snakeRewards"));
    ReplyFields::Flag(extra, "isFirstClear");
    ReplyFields::Int(extra, "starNew");
}

using Operation = std::function<void(Outcome&)>;

std::vector<std::pair<std::string, Operation>> Operations() {
    const auto body = [](Outcome& outcome) -> OnSuccess {
        return [&outcome](const Json& received) {
            ReadLikeTheScreens(received);
            ++outcome.successes;
        };
    };
    const auto text = [](Outcome& outcome) -> OnText {
        return [&outcome](const std::string&) { ++outcome.successes; };
    };
    const auto error = [](Outcome& outcome) -> OnError { return [&outcome](ResponseState) { ++outcome.errors; }; };
    const DReqGameResult play{true, 3, 20500, 9, "bG9n", "1:AX", "0,0"};
    return {
        {"token", [=](Outcome& o) { GetToken("5f0c1d7e9a2b4c6d", "Ada", "", text(o), error(o)); }},
        {"status", [=](Outcome& o) { GetStatus("Ada", body(o), error(o)); }},
        {"ping", [=](Outcome& o) { Ping(body(o), error(o)); }},
        {"attend", [=](Outcome& o) { GetAttend(body(o), error(o)); }},
        {"coins", [=](Outcome& o) { GetCoins(body(o), error(o)); }},
        {"items", [=](Outcome& o) { GetItems(RewardType::LIFE, body(o), error(o)); }},
        {"snakes", [=](Outcome& o) { GetSnakes(body(o), error(o)); }},
        {"decos", [=](Outcome& o) { GetDecos(body(o), error(o)); }},
        {"continues", [=](Outcome& o) { GetGameContinue(body(o), error(o)); }},
        {"buy", [=](Outcome& o) { Purchase(40201, body(o), error(o)); }},
        {"continue", [=](Outcome& o) { GameContinue(30210, body(o), error(o)); }},
        {"claim", [=](Outcome& o) { ClaimReward(30501, body(o), error(o)); }},
        {"use", [=](Outcome& o) { UseItem(20100, body(o), error(o)); }},
        {"prepare", [=](Outcome& o) { PrepareAds(10101, text(o), error(o)); }},
        {"verify",
         [=](Outcome& o) {
             VerifyAds(
                 10101, "p", [&o] { ++o.successes; }, error(o));
         }},
        {"start", [=](Outcome& o) { GameStart(3, body(o), error(o)); }},
        {"finish", [=](Outcome& o) { GameFinish(play, body(o), error(o)); }},
        {"endless", [=](Outcome& o) { EndlessStart(0, body(o), error(o)); }},
        {"endless-finish",
         [=](Outcome& o) {
             EndlessFinish({false, 0, 420, 42, "bG9n", "", ""}, body(o), error(o));
         }},
        {"rank", [=](Outcome& o) { GetRanks(body(o), error(o)); }},
        {"season", [=](Outcome& o) { GetSeasonResult(1, body(o), error(o)); }},
        {"store", [=](Outcome& o) { ReportStorePurchase("coins_1", "receipt", body(o), error(o)); }},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto server = std::make_shared<ReplyingServer>();
    static const auto operations = [] {
        Paths::SetData(Fuzzing::Scratch());
        Fuzzing::ConfigureKeys();
        Config::Set("API_HOST", "https://example.org/js");
        Http::SetTransport(server);
        GameData::instance().stageMax = 150;
        return Operations();
    }();

    const auto [first, rest] = Fuzzing::FirstLine(Fuzzing::Text(data, size));
    const bool raw = first.starts_with("raw ");
    const std::string_view name = raw ? first.substr(4) : first;
    const auto operation = std::ranges::find(operations, name, &std::pair<std::string, Operation>::first);
    if (operation == operations.end()) return -1;

    // Nothing is reused from an earlier input: no token, no kept reply, and a clock past every wait. The clock comes
    // back now and then, to stay in the years that a player may see.
    static int inputs = 0;
    WallClock::Freeze(START + std::chrono::hours(25) * (++inputs % 1000));
    cache.clear();
    token.clear();
    const std::string reply(rest);
    server->pending =
        HttpResponse::Answer(200, raw ? reply : R"({"c": 0, "e": "", "b": ")" + EncryptData(reply) + "\"}");

    Outcome outcome;
    operation->second(outcome);
    for (int letters = 0; letters < 10 && outcome.successes + outcome.errors == 0; ++letters) Mailbox::Deliver();
    Expect(outcome.successes + outcome.errors == 1, "one handler, once");
    // The error report that a failure starts must end too, before the next input.
    for (int letters = 0; letters < 10 && isBusy; ++letters) Mailbox::Deliver();
    return 0;
}
