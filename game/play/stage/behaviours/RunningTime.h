#pragma once

/// The delay before a behaviour or a timed trigger starts, and the time after which it stops.
/// Only one that had to wait for its start ever stops by itself.
struct RunningTime {
    float startAfter = 0;
    float stopAfter = 0;

    void Restart() {
        elapsed = 0;
        started = startAfter <= 0;
    }
    bool isStarted() const { return started; }

    /// Counts toward the start, and answers true in the frame that reaches it.
    bool CountToStart(float deltaTime) {
        if (started || (elapsed += deltaTime) < startAfter) return false;
        elapsed -= startAfter;
        willStop = stopAfter > 0;
        return started = true;
    }
    /// Counts toward the stop, and answers true once it is reached.
    bool CountToStop(float deltaTime) { return started && willStop && (elapsed += deltaTime) >= stopAfter; }

private:
    float elapsed = 0;
    bool started = false;
    bool willStop = false;
};
