#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/io/ReservedFile.h"

namespace Drive {

/// A step did not go as its journey says.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What is wrong as things stand; empty when all is well.
using Complaint = std::string;

/// The real game, off screen and on a stepped clock. Whatever runs frames throws `Failure` once the game logs an error.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr double LONGEST_WAIT = 60;

    Driver(ProgramOptions options, std::filesystem::path shotFolder);
    Driver(const Driver&) = delete;
    ~Driver();

    bool isLaunched() const { return bool(running); }
    /// Starts the game and runs its first frame.
    void Launch(const std::string& scene = Program::FIRST_SCENE);
    /// Quits as a player would.
    void Quit();
    /// The calendar is kept in the data folder as it goes, so that the next launch goes on from there whatever happens
    /// to this one: a kill from outside, or a full disk.
    void KeepCalendar();
    Program& program() { return *running; }

    void RunFrames(int count = 1);
    /// Runs frames until that much time has passed.
    void RunFor(double seconds);
    /// Runs frames until there is no complaint, and fails with the last one after that many seconds of frames.
    void RunUntil(const std::function<Complaint()>& check, double limit = LONGEST_WAIT);

    /// From now on, a logged error that contains the text does not fail the journey.
    void AllowError(std::string text);
    /// Draws the screen, and writes it to "<name>.png" when there is a folder for shots.
    void TakeShot(const std::string& name);

    /// Until the launch, commands may still change these.
    ProgramOptions options;
    /// Asked before each frame for its length in seconds; without it, each lasts `FRAME`.
    std::function<double()> frameLength;

private:
    /// Answers how long it lasted.
    double RunFrame();
    void FailOnLoggedError();

    const std::filesystem::path shotFolder;
    std::unique_ptr<Program> running;
    std::unique_ptr<Engine::ReservedFile> calendar;
    /// The second of the calendar that was kept last.
    int64_t keptSecond = 0;
    int logHook;
    /// Guards the two below: any thread may log.
    std::mutex mutex;
    std::vector<std::string> allowedErrors;
    std::string firstError;
};

} // namespace Drive
