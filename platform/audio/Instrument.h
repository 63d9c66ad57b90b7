#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace Engine {

class Fields;

inline constexpr int SAMPLE_RATE = 44100;
/// One channel at `SAMPLE_RATE`, from -1 to 1.
using Samples = std::vector<float>;

/// A way to sound a note: fading sine partials and a band of noise, under one envelope. Times are seconds.
struct Instrument {
    /// Each is a multiple of the note's frequency, a gain, and the rate at which it dies away.
    std::vector<Vec3> partials;
    /// A gain and a rate of dying away, for noise in a band around the note's frequency.
    Vec2 noise;
    float attack = 0.004f;
    /// How long the note rings on after its end.
    float release = 0.05f;
    /// The note starts this many semitones off, and glides home with the time constant `bendSeconds`.
    float bend = 0;
    float bendSeconds = 0.03f;
    /// A depth in semitones and a frequency.
    Vec2 vibrato;

    void Describe(Fields& fields);

    /// The note, held for that long and then released. It starts and ends at zero.
    Samples Render(float frequency, float seconds) const;
};

} // namespace Engine
