#pragma once

/// Checks that come every so many frames of a 60 Hz screen, counted in game time, so that a slower screen makes up
/// for its longer frames and a quicker one does not check more often. At 60 frames a second they fall due in the same
/// frames as a count of frames would have them: the first frame, and every so many after it.
class Cadence {
public:
    /// How many checks fall due in a frame of that length.
    int Due(float deltaTime, int framesApart);

private:
    static constexpr double FRAME = 1.0 / 60;

    /// Game time since the last check; none before the first frame.
    double waited = -1;
};
