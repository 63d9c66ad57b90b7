#include <algorithm>
#include <limits>

#include "backend/operations/Operations.h"
#include "backend/wire/PlayEvidence.h"
#include "platform/base/text/Format.h"
#include "platform/io/Crypto.h"

namespace Backend::Operations {
namespace {

using namespace Engine;

/// The play log counts hundredths of a second, and a stage's score thousandths.
constexpr int CLEAR_TIME_TOLERANCE = 10;
constexpr size_t LONGEST_TEXT_LOG = 4096;

/// What a finish request claims, once its play log has borne out the food.
struct Play {
    explicit Play(const Params& params)
        : clear(params.Number("clear") != 0),
          score(params.Number("score")),
          food(params.Number("food")),
          evidence(params.Text("logd")) {
        Require(food <= evidence.food, Code::MALFORMED, "the play log does not bear out the food");
    }

    bool clear;
    int score;
    int food;
    PlayEvidence evidence;
};

bool SeasonEnded(const Call& call) {
    return call.season() != call.account.run.season;
}

Json GameRecord(const Call& call) {
    const Run& run = call.account.run;
    return {{"tx", FormatInvariant("{0}-{1}", call.account.id, run.number)},
            {"season", run.season},
            {"seasonEnded", int(SeasonEnded(call))},
            {"start", run.startedAt},
            {"count", run.number},
            {"continue", run.continues},
            {"seed", run.seed},
            {"level", run.stage}};
}

Json Start(Call& call, int stage, Good fee) {
    Account& account = call.account;
    if (!account.run.repeatable || account.run.stage != stage) {
        account.run = {.number = account.run.number + 1,
                       .stage = stage,
                       .season = call.season(),
                       .startedAt = call.now,
                       .seed = FormatInvariant("{0:X16}", call.runSeeds()),
                       .open = true,
                       .repeatable = true,
                       .livesBefore = account.lives};
        account.Spend(fee, 1);
    }
    // The client would otherwise go on believing the last result, should that have told of a season's end.
    return {{"game", GameRecord(call)}, {"result", {{"resultScore", -1}, {"seasonEnded", 0}}}};
}

int ContinuesLeft(const Call& call) {
    const Run& run = call.account.run;
    return run.open && !run.isEndless() ? std::max(0, call.rules.continuesPerRun - run.continues) : 0;
}

void Close(Run& run) {
    run.open = false;
    run.repeatable = false;
}

Json Exit(Call& call, bool endless) {
    if (call.account.run.isEndless() == endless) Close(call.account.run);
    return Json::object();
}

/// Pays a run's earnings and answers their part of the reply.
Json Pay(Call& call, const Reward& reward, bool offerBonus) {
    call.Grant({reward});
    Json outcome = {{"reward", ToWire(reward)}};
    if (offerBonus) call.account.run.bonusCoins = reward.amount * call.rules.bonus.factor;
    if (const auto bonus = RunBonus(call)) outcome["list"]["items"].push_back(ToWire(*bonus));
    return outcome;
}

/// Records a clear's time and gives its life back.
void RecordClear(Call& call, const Play& play) {
    Account& account = call.account;
    const auto& clearTime = play.evidence.clearTime;
    Require(clearTime && play.food > 0, Code::MALFORMED, "the play log shows no clear");
    if (account.run.stage > account.lastCleared()) account.stageTimes.push_back(std::numeric_limits<int>::max());

    // The client sends its best time, which is either this run's or the one on record.
    int& best = account.stageTimes.at(account.run.stage - 1);
    Require(play.score > 0 && play.score >= std::min<int64_t>(*clearTime, best) - CLEAR_TIME_TOLERANCE, Code::MALFORMED,
            "the play log does not bear out the time");
    best = std::min(best, play.score);

    // A life that returned by itself during the run must not be returned twice.
    if (account.lives < std::max(call.rules.lifeRefill.upTo, account.run.livesBefore)) ++account.lives;
}

Json ScoreStage(Call& call, const Play& play) {
    Account& account = call.account;
    const Rules::Stages& rules = call.rules.stages;
    const bool firstClear = play.clear && account.run.stage > account.lastCleared();
    const int food = play.clear ? std::min(play.food, rules.mostFood) : 0;
    if (play.clear) RecordClear(call, play);

    Reward reward{Good::coin, food * rules.coinsPerFood + (firstClear ? rules.firstClearCoins : 0)};
    if (firstClear && account.run.stage % rules.rubyEvery == 0) reward = {Good::ruby, rules.rubies};
    Json outcome = Pay(call, reward, !firstClear);

    const Product* nextDeco = account.FirstUnowned(call.rules.decorations);
    const int foodBefore = account.decoFood;
    if (nextDeco) account.decoFood += food;
    const Product* offeredDeco = play.clear ? OfferedDeco(call) : nullptr;
    const Product* snake = account.FirstUnowned(call.rules.snakeShop);
    outcome["extra"] = {{"isFirstClear", int(firstClear)},
                        {"starOld", foodBefore},
                        {"starNew", account.decoFood},
                        {"starLimit", nextDeco ? nextDeco->needs : 0},
                        {"hasBuyableDeco", int(nextDeco != nullptr)},
                        {"decoPid", offeredDeco ? offeredDeco->pid : 0},
                        {"hasBuyableSnake", int(snake != nullptr)},
                        {"endlessUnlocked", int(account.lastCleared() >= call.rules.endless.opensAfterStage)}};
    if (snake) outcome["extra"]["snakeProd"] = ToWire(*snake);
    return outcome;
}

Json ScoreEndless(Call& call, const Play& play) {
    Account& account = call.account;
    Require(!play.clear && play.score <= int64_t(play.food) * call.rules.endless.mostPointsPerFood, Code::MALFORMED,
            "the play log does not bear out the score");
    account.playedEndless = true;
    account.bestScore = std::max(account.bestScore, play.score);
    // A finished season's ranks are final: some of its rewards may already be paid.
    const bool isBest = !SeasonEnded(call) && call.store.ranking.Submit(call.season(), account.id, play.score);
    Json outcome = Pay(call, {Good::coin, play.food * call.rules.endless.coinsPerFood}, true);

    Json snakes = Json::array();
    std::vector<Reward> snakeRewards;
    for (const Product& prize : call.rules.prizes) {
        if (play.score < prize.needs || account.Owns(prize.rewards.front())) continue;
        call.Grant(prize.rewards);
        snakes.push_back(ToWire(prize));
        snakeRewards.push_back(prize.rewards.back());
    }
    const Product* nextPrize = account.FirstUnowned(call.rules.prizes);
    outcome["extra"] = {{"isBestScore", int(isBest)},
                        {"scoreRemain", nextPrize ? nextPrize->needs - play.score : 0},
                        {"snakes", std::move(snakes)},
                        {"snakeRewards", ToWire(snakeRewards)}};
    return outcome;
}

Json ResultRecord(Call& call, const Play& play) {
    const Run& run = call.account.run;
    const int seasonScore = call.store.ranking.StandingOf(run.season, call.account.id).score;
    return {{"resultLevel", run.isEndless() ? call.rules.Level(play.score) : run.stage},
            {"resultScore", play.score},
            {"recordLevel", call.rules.Level(call.account.bestScore)},
            {"recordScore", call.account.bestScore},
            {"seasonLevel", call.rules.Level(seasonScore)},
            {"seasonScore", seasonScore},
            {"seasonEnded", int(SeasonEnded(call))}};
}

void KeepLogs(Call& call, const Play& play) {
    const auto ifShort = [](std::string_view log, size_t limit) {
        return log.substr(0, log.size() <= limit ? limit : 0);
    };
    const Json summary = {{"stage", call.account.run.stage},
                          {"clear", play.clear},
                          {"score", play.score},
                          {"food", play.food},
                          {"actions", ifShort(call.params.Text("loge"), LONGEST_TEXT_LOG)},
                          {"items", ifShort(call.params.Text("logi"), LONGEST_TEXT_LOG)}};
    call.store.AddPlayLog(call.account.id, call.now, summary,
                          ifShort(play.evidence.bytes, call.rules.keep.playLogBytes), call.rules.keep.playLogs);
}

/// Scores the open run. The same request again is told the same outcome, beside the records as they are by then.
Json Finish(Call& call, bool endless) {
    Run& run = call.account.run;
    Require(run.isEndless() == endless && run.stage == call.params.Number("stage"), Code::OUT_OF_TURN,
            "that run was not started");
    std::string request;
    for (const char* key : {"clear", "score", "food", "logd"}) request += call.params.Text(key) + '&';
    const std::string digest = Crypto::Hex(Crypto::Sha256(request));

    if (digest != run.finishDigest) {
        Require(run.open, Code::OUT_OF_TURN, "no run is open");
        const Play play(call.params);
        run.outcome = endless ? ScoreEndless(call, play) : ScoreStage(call, play);
        run.outcome["extra"]["seasonEnded"] = int(SeasonEnded(call));
        run.outcome["result"] = ResultRecord(call, play);
        run.finishDigest = digest;
        Close(run);
        KeepLogs(call, play);
    }
    Json body = run.outcome;
    body.update(CollectionFlags(call));
    body.update(endless ? SeasonRecords(call) : StageRecords(call.account));
    return body;
}

} // namespace

Json StartStage(Call& call) {
    const int stage = call.params.Number("stage");
    Require(stage >= 1 && stage <= call.rules.stages.count, Code::UNKNOWN, "no such stage");
    Require(stage <= call.account.lastCleared() + 1, Code::LOCKED, "the stage before it is not cleared");
    call.account.playedStage = true;
    return Start(call, stage, Good::life);
}

Json StartEndless(Call& call) {
    Require(call.account.lastCleared() >= call.rules.endless.opensAfterStage, Code::LOCKED, "endless is not open yet");
    return Start(call, 0, Good::ticket);
}

Json ListContinues(Call& call) {
    call.account.run.repeatable = false;
    Json body = {{"list", call.Listing(call.rules.continues)}, {"game", GameRecord(call)}};
    body["list"]["limit"] = ContinuesLeft(call);
    return body;
}

Json Continue(Call& call) {
    const Product& product = NamedProduct(call, call.rules.continues);
    Require(ContinuesLeft(call) > 0, Code::OUT_OF_TURN, "the run cannot be continued");
    call.Buy(product);
    return ListContinues(call);
}

Json FinishStage(Call& call) {
    return Finish(call, false);
}

Json FinishEndless(Call& call) {
    return Finish(call, true);
}

Json ExitStage(Call& call) {
    return Exit(call, false);
}

Json ExitEndless(Call& call) {
    return Exit(call, true);
}

Json StageRecords(const Account& account) {
    Json::object_t times;
    times.reserve(account.stageTimes.size());
    // Appended without the search that `emplace` makes, since the keys differ by construction.
    for (int time : account.stageTimes) times.emplace_back(std::to_string(times.size() + 1), time);
    return {{"lastClear", account.lastCleared()}, {"record", std::move(times)}};
}

} // namespace Backend::Operations
