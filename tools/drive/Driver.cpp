/*
 * Runs the game frame by frame on a clock that moves with each step. Launching, waiting and
 * running until a condition holds all come down to `RunFrame`, which advances the clock, steps the
 * game, saves the calendar when its second changes and then looks for a logged error. The log hook
 * may be called on any thread, so it only notes the first error under the lock, and the driver
 * throws it as a `Failure` at its next check.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/WallClock.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/sdl/SdlDevice.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr const char* CALENDAR_FILE = "journey-calendar";
/// A number of seconds.
constexpr size_t CALENDAR_ROOM = 32;

} // namespace

Driver::Driver(ProgramOptions options, std::filesystem::path shotFolder)
    : options(std::move(options)), shotFolder(std::move(shotFolder)) {
    // The allowed texts are looked up as the error is logged, so `AllowError` has to come before
    // it. While one error waits to be thrown, later ones are dropped.
    logHook = Log::AddHook([this](LogLevel level, const std::string& text) {
        const std::lock_guard lock(mutex);
        const auto allows = [&](const std::string& part) { return text.find(part) != std::string::npos; };
        if (level >= LogLevel::Error && firstError.empty() && std::ranges::none_of(allowedErrors, allows))
            firstError = text;
    });
    Graphics::SetDevice(std::make_unique<SdlDevice>());
}

Driver::~Driver() {
    // The hook uses this object's mutex and strings, so it has to go before they are destroyed.
    Log::RemoveHook(logHook);
}

void Driver::Launch(const std::string& scene) {
    try {
        std::filesystem::create_directories(options.dataDir);
        // Read before the program is built, because the program gets its calendar's start through
        // the options. A failure costs only the calendar: the game launches all the same.
        calendar = std::make_unique<ReservedFile>(options.dataDir / CALENDAR_FILE, CALENDAR_ROOM,
                                                  ReservedFile::Outlasts::Kill);
        options.calendarStart = TryParse<int64_t>(calendar->contents());
    } catch (const std::exception& error) {
        Log::Warning(std::string("The calendar will not be kept: ") + error.what());
    }
    running = std::make_unique<Program>(options);
    running->Start(scene);
    RunFrames();
}

void Driver::Quit() {
    if (!running) return;
    KeepCalendar();
    // The game is torn down before the last check, so that an error logged on its way out still
    // fails the journey.
    running.reset();
    FailOnLoggedError();
}

void Driver::KeepCalendar() {
    if (!running || !calendar) return;
    // The next launch starts no earlier than this one was when it ended, within the second that it had begun.
    keptSecond = WallClock::UnixSeconds();
    try {
        // Quitting at 1000.7 seconds reads as 1000 and saves 1001, which is not before the end.
        calendar->Save(std::to_string(keptSecond + 1));
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("The calendar could not be kept: ") + error.what());
    }
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

double Driver::RunFrame() {
    const double frame = frameLength ? frameLength() : FRAME;
    WallClock::Advance(std::chrono::duration<double>(frame));
    FrameLoop::Step(frame);
    // Saves about once a second of the calendar, not once a frame.
    if (WallClock::UnixSeconds() != keptSecond) KeepCalendar();
    FailOnLoggedError();
    return frame;
}

void Driver::RunFor(double seconds) {
    // Half a frame short counts as there, as a count of frames would round it.
    for (double left = seconds; left > FRAME / 2;) left -= RunFrame();
}

void Driver::RunUntil(const std::function<Complaint()>& check, double limit) {
    // The check comes before the first frame and again after the last, so a condition that already
    // holds costs no frame.
    for (double left = limit;;) {
        const Complaint complaint = check();
        if (complaint.empty()) return;
        if (left <= FRAME / 2) throw Failure(complaint);
        left -= RunFrame();
    }
}

void Driver::AllowError(std::string text) {
    const std::lock_guard lock(mutex);
    allowedErrors.push_back(std::move(text));
}

void Driver::TakeShot(const std::string& name) {
    // Captured even without a folder, so that an error in drawing fails the journey either way.
    const TexturePtr shot = Graphics::CaptureFrame();
    FailOnLoggedError();
    if (shotFolder.empty()) return;
    std::filesystem::create_directories(shotFolder);
    const auto file = Files::Inside(shotFolder, name + ".png");
    if (!file || !(std::ofstream(*file, std::ios::binary) << shot->EncodePng() << std::flush))
        throw Failure("cannot write " + name + ".png in " + shotFolder.string());
}

void Driver::FailOnLoggedError() {
    const std::lock_guard lock(mutex);
    // Taking the text out makes room for the next error and keeps this one from being thrown
    // twice.
    if (!firstError.empty()) throw Failure("the game logged an error: " + std::exchange(firstError, ""));
}

} // namespace Drive
