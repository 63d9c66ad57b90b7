#pragma once

#include <string>

#include "platform/base/CallbackList.h"
#include "platform/base/Math.h"

/// The running program as the game sees it. The window, or a test, tells it what happens outside.
namespace Engine::Application {

/// What the program asks of the desktop. The default has a private clipboard and opens nothing.
class Host {
public:
    virtual ~Host() = default;
    virtual bool OpenUrl(const std::string&) { return false; }
    virtual std::string clipboard() { return text; }
    virtual void SetClipboard(const std::string& value) { text = value; }

private:
    std::string text;
};
Host& host();
void SetHost(std::unique_ptr<Host> host);

/// How the program wants its window run.
struct Settings {
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool screenMaySleep = true;
};
Settings& settings();

std::string version();

/// In pixels; 1080 by 1920 until it is set.
Vec2i screenSize();
void SetScreenSize(Vec2i size);

/// Ends the program after this frame.
void Quit();
bool isQuitting();

bool isPaused();
/// Tells the components that the program went to the background or came back. Call it between frames.
void SetPaused(bool paused);
/// Runs after the components have heard of a pause or of the end: the last moment to save.
CallbackList<>& onSuspend();

/// The last link that opened or reached the program; empty without one.
const std::string& link();
void ReceiveLink(std::string url);
CallbackList<const std::string&>& onLink();

} // namespace Engine::Application
