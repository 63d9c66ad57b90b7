/*
 * Takes the place of the desktop around the game: a host of its own swallows each address that the
 * game opens and keeps the latest in one variable, which the "opened" condition reads back. Adding
 * the commands also installs that host and a fixed locale, which "locale" can override until the
 * launch.
 */
#include <cstdlib>

#include "platform/scene/Application.h"
#include "tools/drive/Commands.h"

using namespace Engine;

namespace Drive {
namespace {

std::string lastOpenedUrl;

/// Notes the address instead of showing it.
class JourneyDesktop : public Application::Host {
    bool OpenUrl(const std::string& url) override {
        lastOpenedUrl = url;
        return true;
    }
};

} // namespace

void AddDesktopCommands(Commands& commands) {
    Application::SetHost(std::make_unique<JourneyDesktop>());
    // A journey reads the same on every machine.
    setenv("LC_ALL", "C", 1);

    commands.AddSetUp("locale NAME", [](Driver& driver, const Arguments& name) {
        if (driver.isLaunched()) throw Failure("the locale can only change before the game is launched");
        setenv("LC_ALL", name[0].c_str(), 1);
    });
    commands.AddCondition("opened START...", [](const Arguments& start) -> Complaint {
        // Every string starts with the empty one, so an empty START is taken apart: it holds only
        // while nothing has been opened.
        const bool holds = start[0].empty() ? lastOpenedUrl.empty() : lastOpenedUrl.starts_with(start[0]);
        return holds ? "" : "the last address opened is \"" + lastOpenedUrl + "\"";
    });
    commands.AddCondition("clipboard PART...", [](const Arguments& part) -> Complaint {
        const std::string text = Application::host().clipboard();
        return text.find(part[0]) != text.npos ? "" : "the clipboard holds \"" + text + "\"";
    });
}

} // namespace Drive
