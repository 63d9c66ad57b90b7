#include "tools/bench/LaunchProbe.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/Program.h"
#include "platform/base/Object.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Window.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/Touches.h"
#include "tools/bench/Process.h"
#include "tools/drive/Screen.h"

using namespace Engine;

namespace LaunchProbe {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2i SIZE{720, 1280};
constexpr std::chrono::seconds AT_TITLE{2}, SETTLING{1}, HIDDEN_FOR{5}, LONGEST{60};
/// What a new player taps on the way to the title: the consent, then a guest's account.
const std::vector<std::string> FIRST_LAUNCH_TAPS{"btnXX_Y", "btnGuest"};

void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (write(REPORT, text.data(), text.size()) != ssize_t(text.size())) Application::Quit();
}

/// Whether the drawing goes through Mesa, as it does on a machine without a graphics card.
bool UsesMesa() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("mesa") != line.npos || line.find("swrast") != line.npos || line.find("gallium") != line.npos)
            return true;
    return false;
}

/// Runs after the window has shown each frame.
class Watcher : public Object {
public:
    Watcher(Window& window, std::string until) : window(window), until(std::move(until)) {
        FrameLoop::On(FrameLoop::Phase::Draw).Add({this, &Watcher::AfterFrame});
    }

    /// True when the game took too long to get where it was asked to.
    bool failed() const { return tooLong; }

private:
    /// Presses a button of the first launch once it is shown and takes touches, and lets go in the next frame.
    void TapThroughFirstLaunch() {
        if (pressed) {
            Input::Post({InputEvent::Type::TouchUp, *pressed});
            pressed.reset();
            return;
        }
        for (const std::string& name : FIRST_LAUNCH_TAPS)
            for (const SceneObject* button : Drive::Screen::FindShown(name)) {
                const Vec2 centre = Drive::Screen::CentreOf(*button);
                const SceneObject* hit = Touches::HitTest(centre);
                if (!hit || !hit->IsInside(*button)) continue;
                Input::Post({InputEvent::Type::TouchDown, centre});
                pressed = centre;
                return;
            }
    }

    void AfterFrame() {
        const Clock::time_point now = Clock::now();
        if (now - started > LONGEST) {
            tooLong = true;
            return Application::Quit();
        }
        TapThroughFirstLaunch();
        if (!shown) {
            shown = true;
            Report(std::string(FIRST_FRAME) + " " + std::to_string(Process::ResidentMiB()));
            if (until == FIRST_FRAME) return Application::Quit();
        }
        if (titleSince == Clock::time_point() && Scene::name() == "Title") {
            titleSince = now;
            Report(TITLE);
        }
        if (titleSince == Clock::time_point() || now - titleSince < AT_TITLE) return;
        if (!measured) {
            measured = true;
            Report("resident " + std::to_string(Process::ResidentMiB()) + " " +
                   std::to_string(Process::PeakResidentMiB()) + " " + std::to_string(UsesMesa()));
            if (until == TITLE) return Application::Quit();
            // As when the player minimises the window: it loses the focus and is hidden.
            Application::SetPaused(true);
            window.Hide();
            hiddenSince = now;
        }
        if (now - hiddenSince < SETTLING) return;
        if (!processorStart) {
            processorStart = Process::ProcessorSeconds();
            wallStart = now;
        }
        if (now - wallStart < HIDDEN_FOR) return;
        const double wall = std::chrono::duration<double>(now - wallStart).count();
        Report(std::string(HIDDEN) + " " + std::to_string((Process::ProcessorSeconds() - *processorStart) / wall));
        Application::Quit();
    }

    Window& window;
    const std::string until;
    const Clock::time_point started = Clock::now();
    std::optional<Vec2> pressed;
    bool shown = false, measured = false, tooLong = false;
    Clock::time_point titleSince, hiddenSince, wallStart;
    std::optional<double> processorStart;
};

} // namespace

int Run(const std::filesystem::path& dataDir, const std::string& until) {
    try {
        // The same steps as the game's own start.
        Window window("Slinkwell", SIZE);
        if (const auto icon = Texture::Find("app_icon")) window.SetIcon(*icon);
        Program program({.dataDir = dataDir, .size = SIZE});
        program.Start();
        const Watcher watcher(window, until);
        window.Run();
        return watcher.failed() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "slinkwell-bench: " << error.what() << '\n';
        return 1;
    }
}

} // namespace LaunchProbe
