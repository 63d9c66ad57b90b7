/*
 * Runs one command over a range of stages, inside a scratch data folder and a Program that last as
 * long as the run. The commands limits, forge and frames return early with work of their own; the
 * others share one loop, which turns an exception into a reported problem and goes on to the next
 * stage. For solve and time, stages.csv is written twice: before the loop, so that new templates
 * count as stages, and after it, with the key times gathered on the way. A fault on a stage makes
 * the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Program.h"
#include "backend/data/Rules.h"
#include "game/model/GameData.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/SdlDevice.h"
#include "tools/stages/Fairness.h"
#include "tools/stages/Forger.h"
#include "tools/stages/KeyTime.h"
#include "tools/stages/PlayLimitsFile.h"
#include "tools/stages/RouteFinder.h"
#include "tools/stages/SlowMachine.h"
#include "tools/stages/StagePicture.h"

namespace fs = std::filesystem;
using Engine::FormatInvariant;

namespace {

using KeyTimes = std::map<int, float>;

// Pads the number to three digits, so stage 7 gives "Stage007". Routes and pictures are saved
// under this name.
std::string TemplateNameOf(int stageId) {
    return FormatInvariant("Stage{0:000}", stageId);
}

/// Lists every stage template in "stages.csv", with the key times that it has and those that are `changed`.
void RewriteStageTable(const KeyTimes& changed) {
    // The old rows supply only the leaderboard and the key time; the other columns come from the
    // templates. A template without a row gets a default one through rows[id], and a row without a
    // template drops out.
    std::map<int, StageInfo> rows = StageTable::Parse(Engine::Assets::ReadText("stages.csv"));
    std::string table = "id,template,chapter,leaderboard,key time\n";
    for (const std::string& name : Engine::Assets::List("templates/Stages", ".json")) {
        // The number starts at the first digit of the name: "Stage012" gives "012", which is read
        // as 12.
        const int id = std::stoi(name.substr(name.find_first_of("0123456789")));
        const fs::path chapter = Engine::Assets::ReadJson("templates/Stages/" + name + ".json").value("base", "");
        table += FormatInvariant("{0},{1},{2},{3},{4}\n", id, name, chapter.filename().string(), rows[id].leaderboardId,
                                 changed.contains(id) ? changed.at(id) : rows[id].time);
    }
    // Opening the file empties it, so the table is complete by now; a template that cannot be read
    // throws earlier and leaves the old file as it was.
    if (!(std::ofstream(Engine::Paths::assets() / "stages.csv") << table))
        throw std::runtime_error("Cannot write stages.csv");
}

// Records the route before timing it. The food printed comes from the game's own state, so it must
// be read after TimeRoute and before anything else plays a stage.
void Solve(int stageId) {
    const Route route = RouteFinder::Find(stageId);
    route.Save(Engine::Paths::assets() / "routes" / (TemplateNameOf(stageId) + ".json"));
    const float time = Fairness::TimeRoute(stageId, route);
    std::cout << FormatInvariant("stage {0}: {1:0.0} s, {2} taps, {3} foods\n", stageId, time, route.taps.size(),
                                 GameData::instance().GetEatedFood());
}

// Works from the stage's recorded route, so under solve it has to come after Solve. The key time
// goes only into the map here; main writes the whole map to the table once the loop is over.
void TimeStage(int stageId, KeyTimes& keyTimes) {
    const KeyTime::Pace pace = KeyTime::Measure(stageId, Route::OfStage(stageId));
    keyTimes[stageId] = pace.key;
    std::cout << FormatInvariant(
                     "stage {0}: the route clears it in {1:0.0} s, a player {2:0.0} s late in {3:0.0} s; key "
                     "time {4} s",
                     stageId, pace.route, pace.reaction, pace.late, pace.key)
              << std::endl;
}

/// What a forger gains on each stage against the recorded routes, and over them all.
class Forgeries {
public:
    Forgeries(int first, int last, int effort) : first(first), last(last), effort(effort) {}

    /// Searches on `workers` threads while the routes are timed on this one, which the game's state belongs to.
    void Measure(int workers) {
        // Declared before the threads, as are the rows' size and the counter, because the workers
        // hold references to them. The threads are destroyed first, and a jthread joins as it is
        // destroyed, so Measure returns only when the searches are done.
        const Backend::PlayLimits limits = Backend::PlayLimits::Load();
        const int mostDeaths = rules.continuesPerRun;
        rows.resize(size_t(last - first + 1));
        std::atomic<int> next = first;
        std::vector<std::jthread> threads;
        for (int i = 0; i < workers; ++i)
            threads.emplace_back([&] {
                // Taking a number and advancing the counter is one atomic step, so no two workers
                // search the same stage. Each worker stops at the first number it draws beyond the
                // last stage.
                for (int stageId; (stageId = next++) <= last;) {
                    Row& row = rows[size_t(stageId - first)];
                    // An exception that left a thread's function would end the whole program, so
                    // it is kept as the row's problem and the worker takes the next stage.
                    try {
                        const double latitude = rules.finishLatitude;
                        // The same search twice: first with no deaths allowed, then with as many
                        // as the rules grant continues.
                        row.straight = Forger::Best(stageId, limits, 0, effort, latitude);
                        row.dying = Forger::Best(stageId, limits, mostDeaths, effort, latitude);
                    } catch (const std::exception& problem) {
                        row.problem = problem.what();
                    }
                }
            });
        for (int stageId = first; stageId <= last; ++stageId) {
            Row& row = rows[size_t(stageId - first)];
            // A stage whose route is missing or fails is noted in its row, and the timing goes on
            // with the next.
            try {
                row.route = Fairness::TimeRoute(stageId, Route::OfStage(stageId));
            } catch (const std::exception& problem) {
                row.problem = problem.what();
            }
            row.food = StageFood(limits, stageId);
        }
    }

    /// One line a stage, then the sums. Answers the number of stages that could not be measured.
    int Report(std::ostream& out) const {
        // Call it after Measure, which sizes and fills the rows.
        int faults = 0;
        for (int stageId = first; stageId <= last; ++stageId) {
            const Row& row = rows[size_t(stageId - first)];
            if (!row.problem.empty()) {
                out << FormatInvariant("stage {0}: PROBLEM: {1}\n", stageId, row.problem);
                ++faults;
                continue;
            }
            std::string comebacks;
            // A negative entry is a comeback at the start; the others count checkpoints from 0 and
            // are printed from 1, so -1 and 0 read " start checkpoint 1".
            for (const int at : row.dying.comebacks)
                comebacks += at < 0 ? " start" : FormatInvariant(" checkpoint {0}", at + 1);
            out << FormatInvariant(
                "stage {0}: route {1:0.00} s, {2} coins a minute; forged {3:0.00} s ({4:0.00} on the "
                "server's clock), dying{5} {6:0.00} s ({7:0.00}), {8} coins a minute ({9})\n",
                stageId, row.route, CoinsAMinute(row, row.route), row.straight.seconds, row.straight.serverSeconds,
                comebacks.empty() ? std::string(" never") : comebacks, row.dying.seconds, row.dying.serverSeconds,
                CoinsAMinute(row, row.dying.seconds), CoinsAMinute(row, row.dying.serverSeconds));
        }
        // The sums divide by the times of all rows, and a stage with a problem may have none, so
        // one fault is enough to leave them out.
        if (faults > 0) return faults;
        const Forger::Margins& margins = Forger::MarginsOf(Backend::PlayLimits::Load());
        out << FormatInvariant(
            "the check lets food be eaten {0:0.00} px beyond its reach, and a stretch gain {1:0.00} "
            "px on top speed from the start and {2:0.00} px after a comeback\n",
            margins.reach, margins.gainAtStart, margins.gainAfterComeback);
        // Two kinds of clear, each on two clocks. Summarise goes through the rows once for each of
        // the four.
        const Clock clocks[] = {{"never dying, on the log's clock", &Forger::Clear::seconds, false},
                                {"never dying, on the server's clock", &Forger::Clear::serverSeconds, false},
                                {"dying where it pays, on the log's clock", &Forger::Clear::seconds, true},
                                {"dying where it pays, on the server's clock", &Forger::Clear::serverSeconds, true}};
        for (const Clock& clock : clocks) Summarise(out, clock);
        return 0;
    }

private:
    struct Row {
        double route = 0;
        int food = 0;
        Forger::Clear straight, dying;
        std::string problem;
    };

    /// Which forged clear, timed how.
    struct Clock {
        const char* name;
        // A pointer to member, so that one Summarise can read either time of a clear; Of picks the
        // clear by `dying` and then applies it.
        double Forger::Clear::*seconds;
        bool dying;

        double Of(const Row& row) const { return (dying ? row.dying : row.straight).*seconds; }
    };

    // A stage that the limits don't know counts as having no food, and so earns no coins.
    static int StageFood(const Backend::PlayLimits& limits, int stageId) {
        const Backend::PlayLimits::Stage* stage = limits.StageOf(stageId);
        return stage ? stage->food : 0;
    }

    /// A repeated clear pays for its food, and its video as much again `factor` times.
    int CoinsAMinute(const Row& row, double seconds) const {
        // For instance, 12 foods under a cap of 10, at 2 coins each and with a factor of 1, pay 10
        // * 2 * (1 + 1) = 40 coins; in 30 seconds that makes 80 a minute. The time must be above
        // 0.
        const int coins =
            std::min(row.food, rules.stages.mostFood) * rules.stages.coinsPerFood * (1 + rules.bonus.factor);
        return int(std::lround(coins * 60 / seconds));
    }

    // Needs at least one row, and rows that were measured without a problem: the best stages are
    // dereferenced and the times divided by.
    void Summarise(std::ostream& out, const Clock& clock) const {
        constexpr int FIRST_PART = 80;
        std::vector<std::pair<double, int>> ratios;
        const Row* best = nullptr;
        const Row* bestHonest = nullptr;
        double forgedAll = 0, routeAll = 0, forgedFirst = 0, routeFirst = 0;
        for (int stageId = first; stageId <= last; ++stageId) {
            const Row& row = rows[size_t(stageId - first)];
            // How many times as fast the forged clear is: a route of 30 s against a forged 20 s
            // gives 1.5. The stage goes along in the pair, so that it can still be named after the
            // sort.
            ratios.emplace_back(row.route / clock.Of(row), stageId);
            // Only a strictly higher rate replaces the best, so the lowest stage number wins a
            // tie.
            if (!best || CoinsAMinute(row, clock.Of(row)) > CoinsAMinute(*best, clock.Of(*best))) best = &row;
            if (!bestHonest || CoinsAMinute(row, row.route) > CoinsAMinute(*bestHonest, bestHonest->route))
                bestHonest = &row;
            forgedAll += clock.Of(row);
            routeAll += row.route;
            if (stageId <= FIRST_PART) forgedFirst += clock.Of(row), routeFirst += row.route;
        }
        // The rows lie in one block in stage order, so a row's distance from the first one gives
        // its stage.
        const auto stageOf = [&](const Row* row) { return first + int(row - rows.data()); };
        // Ascending by ratio, which puts the median in the middle and the largest at the back.
        // With an even number of stages the median is the mean of the two middle ratios.
        std::ranges::sort(ratios);
        const size_t middle = ratios.size() / 2;
        const double median =
            ratios.size() % 2 ? ratios[middle].first : (ratios[middle - 1].first + ratios[middle].first) / 2;
        const int stages = last - first + 1;
        out << FormatInvariant(
            "{0}: the best stage for a forger is {1}, {2} coins a minute against {3}; the best "
            "honest one is {4}, {5} a minute\n",
            clock.name, stageOf(best), CoinsAMinute(*best, clock.Of(*best)), CoinsAMinute(*best, best->route),
            stageOf(bestHonest), CoinsAMinute(*bestHonest, bestHonest->route));
        out << FormatInvariant(
            "{0}: a clear comes {1:0.00} times as fast at the median and {2:0.00} at most, on stage {3}\n", clock.name,
            median, ratios.back().first, ratios.back().second);
        // One star a stage: 80 stages in 2400 s make 80 * 60 / 2400 = 2 stars a minute.
        out << FormatInvariant(
            "{0}: every star of stages {1} to {2} takes {3:0.0} minutes against {4:0.0}, {5:0.00} "
            "stars a minute against {6:0.00}\n",
            clock.name, first, last, forgedAll / 60, routeAll / 60, stages * 60 / forgedAll, stages * 60 / routeAll);
        // Only a range that holds the whole first part can give its sums; from stage 2 on, or up
        // to 79, they would be incomplete.
        if (first == 1 && last >= FIRST_PART)
            out << FormatInvariant(
                "{0}: those of the first {1} take {2:0.0} minutes against {3:0.0}, {4:0.00} stars a "
                "minute against {5:0.00}\n",
                clock.name, FIRST_PART, forgedFirst / 60, routeFirst / 60, FIRST_PART * 60 / forgedFirst,
                FIRST_PART * 60 / routeFirst);
    }

    int first, last, effort;
    Backend::Rules rules = Backend::Rules::Load();
    std::vector<Row> rows;
};

/// A fresh data folder, made by this run alone, that lasts as long as the run.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds
        // the folder's real name.
        std::string pattern = fs::temp_directory_path() / "slinkwell-stages-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }
    // The destructor deletes the folder, so a copy would delete it while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

/// What the slow machine's runs came to, over all the stages swept.
struct Sweep {
    int runs = 0, met = 0, outside = 0, continued = 0, clearedAfter = 0, refused = 0;
    // Far below any real distance, so the first run with a turn or a hit replaces it.
    float turnBeyond = -1e9f, headBeyond = -1e9f;

    // Adds one run to the sums, where a true flag counts as 1. A refused run is also printed at
    // once with its log, so that it can be looked into by itself.
    void Count(int stageId, const std::string& what, const SlowMachine::Outcome& outcome, float oldBound) {
        ++runs;
        met += outcome.longFrameMet;
        // Where the bounds stood before they counted a frame's travel.
        outside += outcome.turnBeyond > oldBound || outcome.headBeyond > oldBound;
        continued += outcome.continued;
        clearedAfter += outcome.continued && outcome.cleared;
        turnBeyond = std::max(turnBeyond, outcome.turnBeyond);
        headBeyond = std::max(headBeyond, outcome.headBeyond);
        if (outcome.refusal.empty()) return;
        ++refused;
        std::cout << FormatInvariant("stage {0}, {1}: refused, {2}\n  {3}\n", stageId, what, outcome.refusal,
                                     outcome.log);
    }
    void Print(const std::string& name) const {
        std::cout << FormatInvariant(
            "{0}: {1} runs, {2} with the long frame before something lethal, {3} outside the "
            "former bounds, {4} continued, {5} cleared after a continue; {6} refused. The "
            "farthest turn's centre lay {7:0.0} px outside the floors, the farthest hit "
            "{8:0.0} px\n",
            name, runs, met, outside, continued, clearedAfter, refused, turnBeyond, headBeyond);
    }
};

/// Plays each stage with one longest frame just before the head meets something lethal, and along its route at 3
/// frames a second, and judges each run as the server would.
int SweepFrames(int first, int last, int seeds) {
    const Backend::PlayLimits limits = Backend::PlayLimits::Load();
    // In pixels, like the distances in an outcome: a turn radius of 50 would give 52.
    const float oldBound = limits.stageSnake.turnRadius + 2;
    Sweep longFrames, slow;
    for (int stageId = first; stageId <= last; ++stageId)
        for (int seed = 1; seed <= seeds; ++seed) {
            longFrames.Count(stageId, FormatInvariant("a longest frame before a wall, seed {0}", seed),
                             SlowMachine::LongFrameBeforeAWall(stageId, seed, limits), oldBound);
            slow.Count(stageId, FormatInvariant("3 fps, seed {0}", seed), SlowMachine::AtRate(stageId, seed, 3, limits),
                       oldBound);
        }
    longFrames.Print("one longest frame before a wall");
    slow.Print("3 frames a second");
    return longFrames.refused + slow.refused > 0;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Finds the routes of stages, checks that they are fair, and draws them.", "slinkwell-stages");
    std::string command;
    int first = 1, last = 0, pixels = 900, effort = 6, workers = 3;
    fs::path out = ".";
    commandLine
        .add_option("command", command,
                    "solve records routes and key times, time only key times, limits the play limits of all stages; "
                    "check and draw change nothing; frames plays the stages as slow machines do and judges their logs; "
                    "forge measures the fastest clears that the server believes and changes nothing")
        ->required()
        ->check(CLI::IsMember({"solve", "time", "check", "draw", "limits", "frames", "forge"}));
    commandLine.add_option("first", first, "The first stage; limits takes none, and derives them for all");
    commandLine.add_option("last", last, "The last stage, if there is more than one");
    commandLine.add_option("--out", out, "Where draw puts its pictures")->check(CLI::ExistingDirectory);
    commandLine.add_option("--pixels", pixels, "The side of a picture")->check(CLI::Range(100, 4000));
    commandLine.add_option("--effort", effort, "How many rounds of annealing forge runs from each of its starts")
        ->check(CLI::Range(0, 1000));
    commandLine.add_option("--workers", workers, "The threads on which forge searches")->check(CLI::Range(1, 64));
    int seeds = 4;
    commandLine.add_option("--seeds", seeds, "How many runs frames plays of each stage")->check(CLI::Range(1, 100));
    CLI11_PARSE(commandLine, argc, argv);
    // The option cannot simply be required, since limits works without it.
    if (command != "limits" && commandLine.count("first") == 0) {
        std::cerr << "Which stage? Name the first.\n";
        return 1;
    }

    // Declared before the program, so it is destroyed after it and the folder outlasts whatever
    // uses it.
    const ScratchFolder data;
    const Program program({.dataDir = data.path, .seed = 1});
    if (command == "solve" || command == "time") RewriteStageTable({});
    if (command == "draw") Engine::Graphics::SetDevice(std::make_unique<Engine::SdlDevice>());
    if (command == "limits") {
        PlayLimitsFile::Write(PlayLimitsFile::Derive());
        return 0;
    }
    if (command == "forge") {
        // `last` stays 0 when it is not given, so the larger of the two makes a single stage of
        // it: "forge 12" covers 12 to 12. The other commands that take stages do the same.
        Forgeries forgeries(first, std::max(first, last), effort);
        forgeries.Measure(workers);
        return forgeries.Report(std::cout) > 0;
    }
    if (command == "frames") return SweepFrames(first, std::max(first, last), seeds);

    // The stage number lives outside the loop because `report` captures it by reference and names
    // the stage that is current when it is called.
    int faults = 0, stageId = first;
    const auto report = [&](const std::string& problem) {
        std::cout << "stage " << stageId << ": PROBLEM: " << problem << std::endl;
        ++faults;
    };
    // An error that is only logged counts as a fault too, so the run fails even if nothing was
    // thrown or reported.
    const int hook = Engine::Log::AddHook(
        [&](Engine::LogLevel level, const std::string&) { faults += level >= Engine::LogLevel::Error; });
    KeyTimes keyTimes;
    const std::map<int, StageInfo> stages = StageTable::Parse(Engine::Assets::ReadText("stages.csv"));
    for (; stageId <= std::max(first, last); ++stageId) {
        if (!stages.contains(stageId)) {
            report(stages.empty() ? "no such stage; stages.csv lists none"
                                  : FormatInvariant("no such stage; stages.csv lists {0} to {1}", stages.begin()->first,
                                                    stages.rbegin()->first));
            continue;
        }
        // Problems are caught stage by stage, so one bad stage doesn't keep the rest from being
        // worked on.
        try {
            Engine::Templates::Get(GameData::GetStageTemplateName(stageId));
            if (command == "solve") Solve(stageId);
            if (command == "solve" || command == "time")
                TimeStage(stageId, keyTimes);
            else if (command == "draw")
                StagePicture::Save(stageId, pixels, out / (TemplateNameOf(stageId) + ".png"));
            else
                std::ranges::for_each(Fairness::Check(stageId), report);
        } catch (const std::exception& problem) {
            report(problem.what());
        }
    }
    Engine::Log::RemoveHook(hook);
    // A stage that failed before it was timed is not in the map and keeps the key time it had.
    if (command == "solve" || command == "time") RewriteStageTable(keyTimes);
    return faults > 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
