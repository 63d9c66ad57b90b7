/*
 * Measures launches from outside, by starting the program again as a child and reading the lines
 * it writes to a pipe. LaunchGame stamps each line as it arrives, reads until the pipe closes, and
 * then collects the exit status. Both benchmarks check that status and the keys they need before
 * they fill in their counters.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "tools/bench/LaunchProbe.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int FIRST_FRAME_LAUNCHES = 5;

/// What one launch reported, each line with the seconds from the launch to its arrival.
struct Launch {
    std::map<std::string, std::vector<std::string>> lines;
    std::map<std::string, double> seconds;
    bool exitedWell = false;

    // Gives -1 when the key never came or has too few words, so callers need no check of their
    // own. A word that is not a number makes std::stod throw.
    double Number(const std::string& key, size_t index) const {
        const auto found = lines.find(key);
        return found != lines.end() && index < found->second.size() ? std::stod(found->second[index]) : -1;
    }
};

/// A data folder of its own, gone with it.
struct DataFolder {
    // mkdtemp writes the folder's final name over the X's in path, which is already initialised
    // when this body runs.
    DataFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("no data folder");
    }
    ~DataFolder() { fs::remove_all(path); }
    std::string path = fs::temp_directory_path() / "slinkwell-launch-XXXXXX";
};

/// Starts this program as the probe, drawing off screen through Mesa.
Launch LaunchGame(const std::string& until, std::string dataDir) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");

    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen"};
    // A value inherited from the caller is left out, so that the variable appears once, as
    // offscreen.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("SDL_VIDEODRIVER=")) environment.emplace_back(*variable);
    std::vector<char*> envp;
    // These pointers lead into the strings of environment, which must not grow or change until the
    // spawn is done.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = fs::read_symlink("/proc/self/exe"), argument = LaunchProbe::ARGUMENT, stage = until;
    char* argv[] = {program.data(), argument.data(), dataDir.data(), stage.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], LaunchProbe::REPORT);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    // Taken before the spawn, so that creating the process counts towards the launch.
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the pipe would never reach its end and the loop
    // below would wait for ever.
    close(report[1]);
    if (failed) throw std::runtime_error("cannot start the probe");

    Launch launch;
    FILE* lines = fdopen(report[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, lines) > 0) {
        std::istringstream words(line);
        std::string key, word;
        words >> key;
        // "resident 210 260 1" stores its arrival here and three words in lines. A key without
        // words gets a time but no entry in lines. If a key repeats, the later time replaces the
        // earlier one, while the words add up.
        launch.seconds[key] = std::chrono::duration<double>(Clock::now() - start).count();
        while (words >> word) launch.lines[key].push_back(word);
    }
    free(line);
    fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so it counts as failed too.
    launch.exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return launch;
}

/// From the launch of a new player's game to its first frame on screen.
void FirstFrame(benchmark::State& state) {
    std::vector<double> seconds;
    for (auto _ : state) {
        for (int i = 0; i < FIRST_FRAME_LAUNCHES; ++i) {
            const DataFolder folder;
            const Launch launch = LaunchGame(LaunchProbe::FIRST_FRAME, folder.path);
            if (!launch.exitedWell || !launch.seconds.contains(LaunchProbe::FIRST_FRAME))
                return state.SkipWithError("the game did not show a frame");
            seconds.push_back(launch.seconds.at(LaunchProbe::FIRST_FRAME));
        }
    }
    std::ranges::sort(seconds);
    // Of five sorted launches this takes index 2, the third fastest.
    state.counters["median s"] = seconds[seconds.size() / 2];
    state.counters["worst s"] = seconds.back();
}
BENCHMARK(FirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A new player's launch to the title, then a second launch, which goes straight there: its resident memory two seconds
/// after the title has shown, and then the share of a core it uses with its window hidden.
void TitleAndHidden(benchmark::State& state) {
    Launch first, again;
    for (auto _ : state) {
        // Both launches share this folder, so the second finds what the first one saved.
        const DataFolder folder;
        first = LaunchGame(LaunchProbe::TITLE, folder.path);
        again = LaunchGame(LaunchProbe::HIDDEN, folder.path);
    }
    if (!first.exitedWell || !first.lines.contains("resident"))
        return state.SkipWithError("a new player's game did not reach the title");
    if (!again.exitedWell || !again.lines.contains(LaunchProbe::HIDDEN))
        return state.SkipWithError("the second launch did not reach the title, or did not quit");
    if (again.Number("resident", 2) != 1) state.SetLabel("not drawn through Mesa");
    state.counters["first launch to title s"] = first.seconds.at(LaunchProbe::TITLE);
    state.counters["first launch RSS MiB"] = first.Number("resident", 0);
    state.counters["to title s"] = again.seconds.at(LaunchProbe::TITLE);
    state.counters["RSS at title MiB"] = again.Number("resident", 0);
    state.counters["peak RSS MiB"] = again.Number("resident", 1);
    // The probe reports processor seconds per second of wall time, so 0.03 becomes 3 percent of
    // one core.
    state.counters["hidden CPU %"] = 100 * again.Number(LaunchProbe::HIDDEN, 0);
}
BENCHMARK(TitleAndHidden)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
