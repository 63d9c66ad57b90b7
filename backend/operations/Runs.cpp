/*
 * Takes a run from its start through continues to its finish or exit, with the account's single
 * `run` record as the shared state. Start charges the fee and opens the run; Finish builds a Play,
 * which throws unless the play log bears out the claims, then scores, pays and closes it. The
 * outcome is stored with a digest of the request, so the same finish sent again is answered from
 * there and not scored twice. A finish refused as malformed is stored in the same way, with the
 * account put back as it was before scoring.
 */
#include <algorithm>
#include <limits>

#include "backend/operations/Operations.h"
#include "backend/operations/PlayCheck.h"
#include "backend/wire/PlayEvidence.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/io/Base64.h"
#include "platform/io/Crypto.h"

namespace Backend::Operations {
namespace {

using namespace Engine;

/// The play log counts hundredths of a second, and a stage's score thousandths.
constexpr int CLEAR_TIME_TOLERANCE = 10;
// A longer "loge" or "logi" is left out of the log's summary altogether, not cut.
constexpr size_t LONGEST_TEXT_LOG = 4096;

/// What a finish request claims, once the run's play log has borne it out. Throws `Refusal` otherwise.
struct Play {
    // A Play that exists has passed its checks, so the scoring functions use its values without
    // testing them again.
    explicit Play(const Call& call)
        : clear(call.params.Number("clear") != 0),
          score(call.params.Number("score")),
          food(call.params.Number("food")),
          evidence(call.params.Text("logd")) {
        const Run& run = call.account.run;
        CheckPlay(evidence, call.rules.play,
                  {.stage = run.stage,
                   .serverSeconds = double(call.runClock - run.startedAt),
                   .latitude = double(call.rules.finishLatitude),
                   .continues = run.continues});
        // The claim may be lower than what the log shows, but not higher.
        Require(food >= 0 && food <= evidence.food, Code::MALFORMED, "the play log does not bear out the food");
        // Endless cannot be cleared, and its score is bounded by the food: if a food gave at most
        // 5 points, 10 foods would allow 50. The product is taken in 64 bits so that it cannot
        // overflow. A stage that was not cleared takes neither branch, and ScoreStage pays nothing
        // for it.
        if (run.isEndless())
            Require(!clear && score >= 0 && score <= int64_t(food) * call.rules.play.endless.mostPointsPerFood,
                    Code::MALFORMED, "the play log does not bear out the score");
        else if (clear)
            CheckClear(call.account);
    }

    bool clear;
    int score;
    int food;
    PlayEvidence evidence;

private:
    void CheckClear(const Account& account) const {
        // RecordClear dereferences `clearTime` without a test and relies on this line.
        Require(evidence.clearTime && food > 0, Code::MALFORMED, "the play log shows no clear");
        // The client sends its best time, which is either this run's or the one on record.
        const int64_t best = account.run.stage <= account.lastCleared() ? account.stageTimes.at(account.run.stage - 1)
                                                                        : std::numeric_limits<int>::max();
        // The lower of the two times is the bound: with a log time of 12340 and a record of 11000,
        // a score from 10990 up passes. Without a record, `best` is the largest int and the log's
        // time alone decides, so the score must be at least 12330.
        Require(score > 0 && score >= std::min<int64_t>(*evidence.clearTime, best) - CLEAR_TIME_TOLERANCE,
                Code::MALFORMED, "the play log does not bear out the time");
    }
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
    // While the run is repeatable, a start of the same stage returns the run already paid for,
    // with its number and seed unchanged. Exit, Finish and ListContinues end that state.
    if (!account.run.repeatable || account.run.stage != stage) {
        // The whole record is replaced, which also drops the last run's bonus, digest and outcome;
        // only the number carries on. `livesBefore` is read before the fee is spent, so it
        // includes the life paid here, and RecordClear compares against it.
        account.run = {.number = account.run.number + 1,
                       .stage = stage,
                       .season = call.season(),
                       .startedAt = call.runClock,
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
    // Zero for endless and for a closed run. The `max` keeps the answer from going negative.
    return run.open && !run.isEndless() ? std::max(0, call.rules.continuesPerRun - run.continues) : 0;
}

// `open` stops another finish from being scored, and `repeatable` makes the next start a new run
// with its own fee.
void Close(Run& run) {
    run.open = false;
    run.repeatable = false;
}

Json Exit(Call& call, bool endless) {
    // An exit for the other mode leaves the current run alone and is still answered normally.
    if (call.account.run.isEndless() == endless) Close(call.account.run);
    return Json::object();
}

/// Pays a run's earnings and answers their part of the reply.
Json Pay(Call& call, const Reward& reward, bool offerBonus) {
    call.Grant({reward});
    Json outcome = {{"reward", ToWire(reward)}};
    // Must be set before RunBonus reads it: a reward of 30 with a factor of 2 offers 60 more. The
    // bonus is paid in coins whatever the reward was, so ScoreStage offers none on a first clear,
    // the one case that can pay rubies.
    if (offerBonus) call.account.run.bonusCoins = reward.amount * call.rules.bonus.factor;
    if (const auto bonus = RunBonus(call)) outcome["list"]["items"].push_back(ToWire(*bonus));
    return outcome;
}

/// Records a clear's time and gives its life back.
void RecordClear(Call& call, const Play& play) {
    Account& account = call.account;
    // Makes room for a first clear, with a time that any score beats or equals. One entry is
    // enough because StartStage lets a player go at most one stage past the last cleared.
    if (account.run.stage > account.lastCleared()) account.stageTimes.push_back(std::numeric_limits<int>::max());
    // The score is the better of this clear's time and the record; only this clear's own time may lower the record.
    int& best = account.stageTimes.at(account.run.stage - 1);
    // With a log time of 12340 and a record of 11000, a score of 10995 passes CheckClear thanks to
    // the tolerance, but it is below 12330 and so leaves the record at 11000.
    if (play.score >= *play.evidence.clearTime - CLEAR_TIME_TOLERANCE) best = std::min(best, play.score);

    // A life that returned by itself during the run must not be returned twice.
    if (account.lives < std::max(call.rules.lifeRefill.upTo, account.run.livesBefore)) ++account.lives;
}

Json ScoreStage(Call& call, const Play& play) {
    Account& account = call.account;
    const Rules::Stages& rules = call.rules.stages;
    // Must be worked out before RecordClear, which adds the stage's entry to the cleared ones.
    const bool firstClear = play.clear && account.run.stage > account.lastCleared();
    // Food counts only on a clear, and no further than `mostFood`, for the coins as well as for
    // the decorations.
    const int food = play.clear ? std::min(play.food, rules.mostFood) : 0;
    if (play.clear) RecordClear(call, play);

    Reward reward{Good::coin, food * rules.coinsPerFood + (firstClear ? rules.firstClearCoins : 0)};
    // Rubies take the place of the coins and are not added to them: if `rubyEvery` were 5, the
    // first clear of stage 10 would pay only rubies.
    if (firstClear && account.run.stage % rules.rubyEvery == 0) reward = {Good::ruby, rules.rubies};
    Json outcome = Pay(call, reward, !firstClear);

    const Product* nextDeco = account.FirstUnowned(call.rules.decorations);
    const int foodBefore = account.decoFood;
    // Food is saved up only while some decoration is still unowned.
    if (nextDeco) account.decoFood += food;
    // Comes after the food is added, so this clear can itself bring the offer it reports.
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
    account.playedEndless = true;
    account.bestScore = std::max(account.bestScore, play.score);
    // A finished season's ranks are final: some of its rewards may already be paid.
    const bool isBest = !SeasonEnded(call) && call.store.ranking.Submit(call.season(), account.id, play.score);
    Json outcome = Pay(call, {Good::coin, play.food * call.rules.endless.coinsPerFood}, true);

    Json snakes = Json::array();
    std::vector<Reward> snakeRewards;
    for (const Product& prize : call.rules.prizes) {
        // One run can win several prizes: each one within the score and not yet owned is granted.
        if (play.score < prize.needs || account.Owns(prize.rewards.front())) continue;
        call.Grant(prize.rewards);
        snakes.push_back(ToWire(prize));
        snakeRewards.push_back(prize.rewards.back());
    }
    // Looked up after the grants, so it is a prize beyond this score: one that needs 500 after a
    // score of 320 leaves 180 to go.
    const Product* nextPrize = account.FirstUnowned(call.rules.prizes);
    outcome["extra"] = {{"isBestScore", int(isBest)},
                        {"scoreRemain", nextPrize ? nextPrize->needs - play.score : 0},
                        {"snakes", std::move(snakes)},
                        {"snakeRewards", ToWire(snakeRewards)}};
    return outcome;
}

Json ResultRecord(Call& call, const Play& play) {
    const Run& run = call.account.run;
    // Uses the season in which the run started, which may be over by now. The standing and
    // `bestScore` already include this run, since Finish scores it first.
    const int seasonScore = call.store.ranking.StandingOf(run.season, call.account.id).score;
    return {{"resultLevel", run.isEndless() ? call.rules.Level(play.score) : run.stage},
            {"resultScore", play.score},
            {"recordLevel", call.rules.Level(call.account.bestScore)},
            {"recordScore", call.account.bestScore},
            {"seasonLevel", call.rules.Level(seasonScore)},
            {"seasonScore", seasonScore},
            {"seasonEnded", int(SeasonEnded(call))}};
}

std::string_view IfShort(std::string_view text, size_t limit) {
    // All or nothing: with a limit of 4096, a text of 4096 characters is returned whole and one of
    // 4097 comes back empty. The result is a view into the caller's text.
    return text.substr(0, text.size() <= limit ? limit : 0);
}

/// What a finish request claims, for its play log's entry.
Json Claims(const Call& call) {
    // Reads the request itself and not a Play, since a refused finish has none.
    return {{"stage", call.account.run.stage},
            {"clear", call.params.Number("clear") != 0},
            {"score", call.params.Number("score")},
            {"food", call.params.Number("food")},
            {"actions", IfShort(call.params.Text("loge"), LONGEST_TEXT_LOG)},
            {"items", IfShort(call.params.Text("logi"), LONGEST_TEXT_LOG)}};
}

void KeepLog(Call& call, Json summary, std::string_view log) {
    const Rules::Keep& keep = call.rules.keep;
    // A log over the size limit is stored empty, while its summary is kept all the same.
    call.store.AddPlayLog(
        call.account.id, call.now, summary, IfShort(log, keep.playLogBytes),
        {.recent = keep.playLogs, .refused = keep.refusedPlayLogs, .topPerSeason = keep.topPlayLogsPerSeason});
}

/// Ends the run with nothing earned, keeps its log for a later look, and answers the refusal, as often as it is sent.
void RefuseFinish(Call& call, const Account& before, const std::string& digest, const Refusal& refusal) {
    // Must come first, as it would overwrite whatever is noted on the run below. The assignment is
    // made in place, so references to the account's run remain valid.
    call.account = before;
    Run& run = call.account.run;
    Engine::Log::Warning(FormatInvariant("The finish of run {0} of account {1} was refused: {2}", run.number,
                                         call.account.id, refusal.what()));
    Json summary = Claims(call);
    summary["refused"] = refusal.what();
    const std::string text = call.params.Text("logd");
    // A text that does not decode is kept just as it was sent.
    KeepLog(call, std::move(summary), Base64::Decode(Base64::FromWebSafe(text)).value_or(text));
    run.outcome = {{"refused", refusal.what()}};
    // Lets Finish recognise the same request and throw the stored reason. This first time the
    // refusal is handed over in `call.refusal` instead, and the function returns normally.
    run.finishDigest = digest;
    run.bonusCoins = 0;
    Close(run);
    call.refusal = refusal;
}

/// Scores the open run. The same request again is told the same outcome, beside the records as they are by then.
Json Finish(Call& call, bool endless) {
    Run& run = call.account.run;
    // Does not ask for an open run, because a repeated finish arrives after the run was closed.
    Require(run.isEndless() == endless && run.stage == call.params.Number("stage"), Code::OUT_OF_TURN,
            "that run was not started");
    std::string request;
    // The separator keeps neighbouring values apart: without it, "1" and "23" would give the same
    // text as "12" and "3".
    for (const char* key : {"clear", "score", "food", "logd"}) request += call.params.Text(key) + '&';
    const std::string digest = Crypto::Hex(Crypto::Sha256(request));

    if (digest != run.finishDigest) {
        Require(run.open, Code::OUT_OF_TURN, "no run is open");
        const Account before = call.account;
        try {
            // Built before anything is granted or ranked. Restoring the account would not undo a
            // score submitted to the store.
            const Play play(call);
            run.outcome = endless ? ScoreEndless(call, play) : ScoreStage(call, play);
            run.outcome["extra"]["seasonEnded"] = int(SeasonEnded(call));
            run.outcome["result"] = ResultRecord(call, play);
            run.finishDigest = digest;
            Close(run);
            Json summary = Claims(call);
            // An endless run that outlasted its season is logged without one.
            if (endless && !SeasonEnded(call)) summary["season"] = run.season;
            KeepLog(call, std::move(summary), play.evidence.bytes);
        } catch (const Refusal& refusal) {
            // Only a malformed claim ends the run; other refusals pass through and store no
            // outcome here.
            if (refusal.code != Code::MALFORMED) throw;
            RefuseFinish(call, before, digest, refusal);
            return Json::object();
        }
    }
    if (run.outcome.contains("refused"))
        throw Refusal(Code::MALFORMED, run.outcome["refused"].get_ref<const std::string&>().c_str());
    // A copy, so that the flags and records added below are current in each reply and do not end
    // up in the stored outcome.
    Json body = run.outcome;
    body.update(CollectionFlags(call));
    body.update(endless ? SeasonRecords(call) : StageRecords(call.account));
    return body;
}

} // namespace

Json StartStage(Call& call) {
    const int stage = call.params.Number("stage");
    Require(stage >= 1 && stage <= call.rules.stages.count, Code::UNKNOWN, "no such stage");
    // With 4 stages cleared, stages 1 to 5 may be started.
    Require(stage <= call.account.lastCleared() + 1, Code::LOCKED, "the stage before it is not cleared");
    call.account.playedStage = true;
    return Start(call, stage, Good::life);
}

Json StartEndless(Call& call) {
    Require(call.account.lastCleared() >= call.rules.endless.opensAfterStage, Code::LOCKED, "endless is not open yet");
    // Stage 0 is what marks a run as endless.
    return Start(call, 0, Good::ticket);
}

Json ListContinues(Call& call) {
    // Once the continues have been listed, starting the same stage again is a new run and costs a
    // new life.
    call.account.run.repeatable = false;
    Json body = {{"list", call.Listing(call.rules.continues)}, {"game", GameRecord(call)}};
    body["list"]["limit"] = ContinuesLeft(call);
    return body;
}

Json Continue(Call& call) {
    const Product& product = NamedProduct(call, call.rules.continues);
    // A repeat skips the limit as well as the purchase, so the request that used the last continue
    // can still be answered again.
    if (!call.IsRepeat()) {
        Require(ContinuesLeft(call) > 0, Code::OUT_OF_TURN, "the run cannot be continued");
        call.Buy(product);
    }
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

// Keys are the stage numbers as text, counted from "1", so the first entry of `stageTimes` belongs
// to stage 1.
Json StageRecords(const Account& account) {
    Json::object_t times;
    times.reserve(account.stageTimes.size());
    // Appended without the search that `emplace` makes, since the keys differ by construction.
    for (int time : account.stageTimes) times.emplace_back(std::to_string(times.size() + 1), time);
    return {{"lastClear", account.lastCleared()}, {"record", std::move(times)}};
}

} // namespace Backend::Operations
