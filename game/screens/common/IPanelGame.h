#pragma once

#include <string_view>

/// How the scenes and the pause dialog reach the running game's panel without knowing its mode. The root panel of
/// every play scene is one, the tutorial's too.
class IPanelGame {
public:
    /// The root panel of the present scene; null outside the play scenes.
    static IPanelGame* current();

    /// The application or the player asked for a pause: opens "pause", and ends the run if the player leaves from it.
    virtual void OnAppPause() = 0;
    /// The application came back from the background with this panel on top.
    virtual void OnAppResume() = 0;
    /// Ends the run as a death would.
    virtual void QuitGame() = 0;
    /// The sprite of what playing again costs once `QuitGame` has ended the run, which the pause dialog shows on its
    /// restart; empty when starting over is free.
    virtual std::string_view RestartCost() const { return {}; }

protected:
    ~IPanelGame() = default;
};
