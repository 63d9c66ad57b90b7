#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Object.h"
#include "platform/scene/Input.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlDevice;
class Texture;

/// The program's window: it shows the frames, paces them, and turns what the player does into `Input` events.
///
/// Mouse and fingers are touches, Space is a touch on the play field and Escape is back. Losing the focus pauses the
/// application, and a hidden window draws nothing. Closing it, SIGINT and SIGTERM all quit in good order.
class Window : public Object {
public:
    /// Without a size, a portrait one that fits the display. Throws `std::runtime_error`, with one line for the player,
    /// when there is no display.
    Window(const std::string& title, std::optional<Vec2i> size);
    Window(const Window&) = delete;
    ~Window() override;

    void SetIcon(const Texture& icon);
    /// Tells the player, in a dialog of the desktop's, why the game cannot go on, for a game started from a menu shows
    /// no terminal. Returns once the dialog is closed; off screen it shows nothing.
    void ShowError(const std::string& title, const std::string& message) const;
    /// As the desktop does when the window is minimised: frames go on at the hidden rate, and nothing is drawn.
    void Hide();

    /// Runs frames until the application quits.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    void ApplySettings();
    void Draw();
    bool isHidden() const;
    /// From SDL's window coordinates to pixels of the screen.
    Vec2 ToScreen(int x, int y) const;
    void PostTouch(InputEvent::Type type, int touchId, Vec2 position);
    void CancelTouches();

    SDL_Window* window = nullptr;
    SdlDevice* device = nullptr;
    /// The touches that are down, with where each was last. The mouse is touch 0, and fingers count from 1.
    std::map<int, Vec2> touches;
    std::map<int64_t, int> fingers;
    bool verticalSync = false;
};

} // namespace Engine
