#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/assets/Assets.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace {

namespace fs = std::filesystem;
using namespace Drive;

constexpr std::string_view RELAUNCH = "relaunch";
/// The same without quitting: nothing is saved or let go of, as when the game is killed.
constexpr std::string_view KILL = "kill";
/// These two pass a journey on from one launch to the next.
constexpr const char* NEXT_STEP_VARIABLE = "SLINKWELL_DRIVE_NEXT_STEP";
constexpr const char* SCRATCH_VARIABLE = "SLINKWELL_DRIVE_SCRATCH";

/// A data folder that lasts for one journey, however many launches that takes.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* inherited = std::getenv(NEXT_STEP_VARIABLE) ? std::getenv(SCRATCH_VARIABLE) : nullptr;
        path = inherited ? inherited : fs::temp_directory_path() / "slinkwell-drive-XXXXXX";
        if (!inherited && !mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
        setenv(SCRATCH_VARIABLE, path.c_str(), 1);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

/// The game keeps state for the life of its process, so a new launch is a new process.
[[noreturn]] void Relaunch(Driver& driver, char** argv, size_t nextStep, bool quitFirst) {
    quitFirst ? driver.Quit() : driver.KeepCalendar();
    std::cout.flush();
    setenv(NEXT_STEP_VARIABLE, std::to_string(nextStep).c_str(), 1);
    execv(fs::read_symlink("/proc/self/exe").c_str(), argv);
    throw Failure("cannot start again");
}

/// The steps that hold for every later launch too.
bool Lasts(const Step& step) {
    return step.text.starts_with("config ") || step.text.starts_with("allow ") || step.text.starts_with("size ") ||
           step.text.starts_with("locale ");
}

int RunJourney(Driver& driver, const std::vector<Step>& steps, size_t firstStep, char** argv) {
    const Commands commands;
    for (const Step& step : steps)
        if (step.text != RELAUNCH && step.text != KILL && !commands.Match(step.text))
            throw std::runtime_error(step.place + ": " + step.text + ": no command reads like this");

    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (i < firstStep && !Lasts(step)) continue;
        try {
            if (step.text == RELAUNCH || step.text == KILL) Relaunch(driver, argv, i + 1, step.text == RELAUNCH);
            commands.Match(step.text)(driver);
        } catch (const std::exception& error) {
            std::cerr << step.place << ": " << step.text << ": " << error.what() << "\n  in " << Screen::Describe()
                      << '\n';
            if (driver.isLaunched()) Engine::Log::Guard([&] { driver.TakeShot("failure"); });
            return 1;
        }
    }
    driver.Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ProgramOptions options{.size = Engine::Vec2i(540, 960)};
    uint32_t seed = 1;
    fs::path script, shotFolder;
    std::vector<fs::path> assetFolders;
    CLI::App commandLine("Plays Slinkwell off screen, by a script", "slinkwell-drive");
    options.Offer(commandLine);
    commandLine.add_option("--seed", seed, "What all chance starts from")->type_name("N");
    commandLine.add_option("--out", shotFolder, "Where shots are written")->type_name("DIR");
    commandLine.add_option("--assets", assetFolders, "Files to lay over the packaged ones")
        ->type_name("DIR")
        ->allow_extra_args(false);
    commandLine.add_option("SCRIPT", script, "The journey")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // A journey among the tests finds their assets by itself, so that it can be run by hand.
        for (fs::path folder = fs::absolute(script); folder.has_relative_path(); folder = folder.parent_path())
            if (folder.filename() == "journeys") {
                Engine::Assets::AddRoot(folder.parent_path() / "assets");
                Engine::Assets::AddRoot(folder.parent_path() / "assets" / script.stem());
            }
        for (const fs::path& folder : assetFolders) Engine::Assets::AddRoot(folder);

        const char* nextStep = std::getenv(NEXT_STEP_VARIABLE);
        const size_t firstStep = nextStep ? std::stoul(nextStep) : 0;
        options.seed = seed + uint32_t(firstStep);
        std::optional<ScratchFolder> scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.emplace().path;

        Driver driver(options, shotFolder);
        return RunJourney(driver, ReadScript(script), firstStep, argv);
    } catch (const std::exception& error) {
        std::cerr << "slinkwell-drive: " << error.what() << '\n';
        return 1;
    }
}
