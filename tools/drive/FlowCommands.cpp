/*
 * Steps that set the game up, launch it, move its time and switch its scenes. Before the launch
 * they write to the configuration or the driver's options, from which the program is built;
 * afterwards they act on the running game and run a frame or two where the next step must meet the
 * effect.
 */
#include <nlohmann/json.hpp>

#include "platform/base/Config.h"
#include "platform/base/WallClock.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "tools/drive/Commands.h"

using namespace Engine;

namespace Drive {
namespace {

void SetConfig(Driver& driver, const Arguments& arguments) {
    if (driver.isLaunched()) throw Failure("settings can only change before the game is launched");
    // Told not to throw, the parser hands back a discarded value, which becomes a `Failure` like
    // that of any other bad step.
    const Json value = Json::parse(arguments[1], nullptr, false);
    if (value.is_discarded()) throw Failure("the value is not JSON");
    Config::Set(arguments[0], value);
}

void LoadScene(Driver& driver, const Arguments& arguments) {
    // The launch runs the first frame itself.
    if (!driver.isLaunched()) return driver.Launch(arguments[0]);
    Scene::Load(arguments[0]);
    driver.RunFrames();
}

void OpenLink(Driver& driver, const Arguments& arguments) {
    if (driver.isLaunched()) {
        Application::ReceiveLink(arguments[0]);
        driver.RunFrames();
    } else {
        driver.options.link = arguments[0];
        driver.Launch();
    }
}

void Resize(Driver& driver, const Arguments& arguments) {
    // Kept in the options too, since the launch builds the program from them.
    driver.options.size = Vec2i(RoundToInt(arguments.Number(0)), RoundToInt(arguments.Number(1)));
    Application::SetScreenSize(*driver.options.size);
    if (driver.isLaunched()) driver.RunFrames(2);
}

Commands::Run SetPaused(bool paused) {
    return [paused](Driver& driver, const Arguments&) {
        Application::SetPaused(paused);
        driver.RunFrames();
    };
}

} // namespace

void AddFlowCommands(Commands& commands) {
    commands.AddSetUp("config KEY JSON...", SetConfig);
    commands.AddSetUp("allow TEXT...", [](Driver& driver, const Arguments& text) { driver.AllowError(text[0]); });
    commands.AddSetUp("size WIDTH HEIGHT", Resize);
    commands.AddSetUp("scene NAME", LoadScene);
    commands.AddSetUp("link URL", OpenLink);

    commands.AddCondition("scene NAME", [](const Arguments& name) -> Complaint {
        // The name alone is not enough while loading goes on, so the complaint can name the very
        // scene that was asked for.
        return Scene::name() == name[0] && !Scene::isLoading() ? "" : "the scene is " + Scene::name();
    });
    commands.AddCondition("quit", [](const Arguments&) -> Complaint {
        return Application::isQuitting() ? "" : "the game has not asked to quit";
    });
    // Has to come after the "quit" condition: the first pattern that fits wins, and this one would
    // take "wait quit" for a number of seconds.
    commands.Add("wait SECONDS", [](Driver& driver, const Arguments& seconds) { driver.RunFor(seconds.Number(0)); });
    commands.Add("skip SECONDS", [](Driver& driver, const Arguments& seconds) {
        // The clock jumps but the game gets a single frame: "skip 3600" passes an hour at once,
        // where "wait 3600" would run 216000 frames of the usual length.
        WallClock::Advance(std::chrono::duration<double>(seconds.Number(0)));
        driver.RunFrames();
    });
    commands.Add("background", SetPaused(true));
    commands.Add("foreground", SetPaused(false));
    commands.Add("shot NAME", [](Driver& driver, const Arguments& name) { driver.TakeShot(name[0]); });
}

} // namespace Drive
