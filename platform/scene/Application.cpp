/*
 * Holds the program's shared state, which the game reads and whatever runs the game sets. Pauses
 * and links are stored before anyone is told, so a listener that asks sees the new value. `Quit`
 * just raises a flag for others to look at.
 */
#include "platform/scene/Application.h"

#include "platform/base/Config.h"
#include "platform/scene/World.h"

namespace Engine::Application {
namespace {

struct State {
    std::unique_ptr<Host> host = std::make_unique<Host>();
    Settings settings;
    Vec2i screenSize{1080, 1920};
    bool quitting = false;
    bool paused = false;
    std::string link;
    CallbackList<> onSuspend;
    CallbackList<const std::string&> onLink;
};

State& program() {
    // Not destroyed at exit, so other statics may still use it while they are torn down.
    static State& instance = *new State;
    return instance;
}

} // namespace

Host& host() {
    return *program().host;
}

void SetHost(std::unique_ptr<Host> host) {
    // Ends the old host, and with it any reference that `host()` gave. The new one must not be
    // null.
    program().host = std::move(host);
}

Settings& settings() {
    return program().settings;
}

std::string version() {
    return Config::Text("APP_VERSION");
}

Vec2i screenSize() {
    return program().screenSize;
}

void SetScreenSize(Vec2i size) {
    program().screenSize = glm::max(size, Vec2i(1));
}

void Quit() {
    program().quitting = true;
}

bool isQuitting() {
    return program().quitting;
}

bool isPaused() {
    return program().paused;
}

void SetPaused(bool paused) {
    // Stores and compares in one step, so a repeated state tells nobody.
    if (std::exchange(program().paused, paused) == paused) return;
    World::instance().NotifyPause(paused);
    if (paused) onSuspend().Invoke();
}

CallbackList<>& onSuspend() {
    return program().onSuspend;
}

const std::string& link() {
    return program().link;
}

void ReceiveLink(std::string url) {
    program().link = url;
    // Passes its own copy, which stays the same even if a listener causes another link to be
    // received.
    onLink().Invoke(url);
}

CallbackList<const std::string&>& onLink() {
    return program().onLink;
}

} // namespace Engine::Application
