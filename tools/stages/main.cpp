#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "game/model/GameData.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/SdlDevice.h"
#include "tools/stages/Fairness.h"
#include "tools/stages/KeyTime.h"
#include "tools/stages/PlayLimitsFile.h"
#include "tools/stages/RouteFinder.h"
#include "tools/stages/SlowMachine.h"
#include "tools/stages/StagePicture.h"

namespace fs = std::filesystem;
using Engine::FormatInvariant;

namespace {

using KeyTimes = std::map<int, float>;

std::string TemplateNameOf(int stageId) {
    return FormatInvariant("Stage{0:000}", stageId);
}

/// Lists every stage template in "stages.csv", with the key times that it has and those that are `changed`.
void RewriteStageTable(const KeyTimes& changed) {
    std::map<int, StageInfo> rows = StageTable::Parse(Engine::Assets::ReadText("stages.csv"));
    std::string table = "id,template,chapter,leaderboard,key time\n";
    for (const std::string& name : Engine::Assets::List("templates/Stages", ".json")) {
        const int id = std::stoi(name.substr(name.find_first_of("0123456789")));
        const fs::path chapter = Engine::Assets::ReadJson("templates/Stages/" + name + ".json").value("base", "");
        table += FormatInvariant("{0},{1},{2},{3},{4}\n", id, name, chapter.filename().string(), rows[id].leaderboardId,
                                 changed.contains(id) ? changed.at(id) : rows[id].time);
    }
    if (!(std::ofstream(Engine::Paths::assets() / "stages.csv") << table))
        throw std::runtime_error("Cannot write stages.csv");
}

void Solve(int stageId) {
    const Route route = RouteFinder::Find(stageId);
    route.Save(Engine::Paths::assets() / "routes" / (TemplateNameOf(stageId) + ".json"));
    const float time = Fairness::TimeRoute(stageId, route);
    std::cout << FormatInvariant("stage {0}: {1:0.0} s, {2} taps, {3} foods\n", stageId, time, route.taps.size(),
                                 GameData::instance().GetEatedFood());
}

void TimeStage(int stageId, KeyTimes& keyTimes) {
    const KeyTime::Pace pace = KeyTime::Measure(stageId, Route::OfStage(stageId));
    keyTimes[stageId] = pace.key;
    std::cout << FormatInvariant(
                     "stage {0}: the route clears it in {1:0.0} s, a player {2:0.0} s late in {3:0.0} s; key "
                     "time {4} s",
                     stageId, pace.route, pace.reaction, pace.late, pace.key)
              << std::endl;
}

/// A fresh data folder, made by this run alone, that lasts as long as the run.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "slinkwell-stages-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

/// What the slow machine's runs came to, over all the stages swept.
struct Sweep {
    int runs = 0, met = 0, outside = 0, continued = 0, clearedAfter = 0, refused = 0;
    float turnBeyond = -1e9f, headBeyond = -1e9f;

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
    int first = 1, last = 0, pixels = 900;
    fs::path out = ".";
    commandLine
        .add_option("command", command,
                    "solve records routes and key times, time only key times, limits the play limits of all stages; "
                    "check and draw change nothing; frames plays the stages as slow machines do and judges their logs")
        ->required()
        ->check(CLI::IsMember({"solve", "time", "check", "draw", "limits", "frames"}));
    commandLine.add_option("first", first, "The first stage; limits takes none, and derives them for all");
    commandLine.add_option("last", last, "The last stage, if there is more than one");
    commandLine.add_option("--out", out, "Where draw puts its pictures")->check(CLI::ExistingDirectory);
    commandLine.add_option("--pixels", pixels, "The side of a picture")->check(CLI::Range(100, 4000));
    int seeds = 4;
    commandLine.add_option("--seeds", seeds, "How many runs frames plays of each stage")->check(CLI::Range(1, 100));
    CLI11_PARSE(commandLine, argc, argv);
    if (command != "limits" && commandLine.count("first") == 0) {
        std::cerr << "Which stage? Name the first.\n";
        return 1;
    }

    const ScratchFolder data;
    const Program program({.dataDir = data.path, .seed = 1});
    if (command == "solve" || command == "time") RewriteStageTable({});
    if (command == "draw") Engine::Graphics::SetDevice(std::make_unique<Engine::SdlDevice>());
    if (command == "limits") {
        PlayLimitsFile::Write(PlayLimitsFile::Derive());
        return 0;
    }
    if (command == "frames") return SweepFrames(first, std::max(first, last), seeds);

    int faults = 0, stageId = first;
    const auto report = [&](const std::string& problem) {
        std::cout << "stage " << stageId << ": PROBLEM: " << problem << std::endl;
        ++faults;
    };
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
    if (command == "solve" || command == "time") RewriteStageTable(keyTimes);
    return faults > 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
