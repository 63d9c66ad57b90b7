#pragma once

/// Holds the game still and silent while an ad or the store has the screen.
class Interruption {
public:
    void Begin();
    /// Only the first call after `Begin` counts, so a dialog that is torn down late cannot end its successor's.
    void End();

private:
    bool active = false;
};
