/*
 * Turns one note into samples. Render first works out the pitch at each sample, then adds the sine
 * partials and the noise that follow that pitch, and last shapes the sum with the attack and
 * release. It works only on local data, so notes can be rendered on any thread.
 */
#include "platform/audio/Instrument.h"

#include <random>

#include "platform/assets/Fields.h"

namespace Engine {
namespace {

constexpr float TICK = 1.f / SAMPLE_RATE;
/// Higher partials are left out: they would be shrill, or fold back as false notes.
constexpr float HIGHEST_PARTIAL = 12000;

void AddPartial(Samples& samples, const std::vector<float>& frequencies, Vec3 partial) {
    // The decay per sample: with a rate of 10 the gain falls to 1/e in 0.1 seconds.
    const float fading = std::exp(-partial.z * TICK);
    float gain = partial.y;
    double turns = 0;
    // Stops once the partial is inaudible, which spares the sines for the rest of a long note.
    for (size_t i = 0; i < samples.size() && gain > 1e-5f; ++i, gain *= fading) {
        samples[i] += gain * std::sin(2 * PI * float(turns));
        turns += frequencies[i] * partial.x * TICK;
        // Keeping the phase below one turn preserves its precision when it is narrowed to float. A
        // single subtraction is enough while the partial stays below SAMPLE_RATE.
        if (turns >= 1) turns -= 1;
    }
}

/// White noise through a state-variable band-pass filter that follows the pitch.
void AddNoise(Samples& samples, const std::vector<float>& frequencies, Vec2 noise) {
    constexpr float DAMPING = 0.7f, HIGHEST_STABLE = 7000;
    // Seeded the same way on each call, so a note renders identically every time.
    std::minstd_rand chance;
    const float fading = std::exp(-noise.y * TICK);
    float gain = noise.x, low = 0, band = 0;
    for (size_t i = 0; i < samples.size(); ++i, gain *= fading) {
        // The cap keeps the filter from blowing up at high pitches.
        const float tuning = 2 * std::sin(PI * std::min(frequencies[i], HIGHEST_STABLE) * TICK);
        low += tuning * band;
        band += tuning * (2 * float(chance()) / float(chance.max()) - 1 - low - DAMPING * band);
        samples[i] += gain * band;
    }
}

} // namespace

void Instrument::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, partials, noise, attack, release, bend, bendSeconds, vibrato);
}

Samples Instrument::Render(float frequency, float seconds) const {
    // The release comes on top of the held time: 0.5 seconds with a release of 0.05 gives 24255
    // samples.
    Samples samples(std::max(RoundToInt((seconds + release) * SAMPLE_RATE), 0));
    std::vector<float> frequencies(samples.size(), frequency);
    if (bend != 0 || vibrato.x != 0)
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = float(i) * TICK;
            // A bend of 12 starts an octave away and is down to about 4.4 semitones after
            // bendSeconds. The lower bound of one tick avoids a division by 0.
            const float semitones =
                bend * std::exp(-time / std::max(bendSeconds, TICK)) + vibrato.x * std::sin(2 * PI * vibrato.y * time);
            frequencies[i] *= std::exp2(semitones / 12);
        }

    for (Vec3 partial : partials)
        if (frequency * partial.x < HIGHEST_PARTIAL) AddPartial(samples, frequencies, partial);
    if (noise.x > 0) AddNoise(samples, frequencies, noise);

    for (size_t i = 0; i < samples.size(); ++i) {
        const float opening = glm::smoothstep(0.f, std::max(attack, TICK), float(i) * TICK);
        // Counts back from the last sample, which gets 0, and stays at 1 until the release begins.
        // Halfway through the release it is 0.5, and squaring makes the gain 0.25.
        const float closing = Clamp01(float(samples.size() - 1 - i) * TICK / std::max(release, TICK));
        samples[i] *= opening * closing * closing;
    }
    return samples;
}

} // namespace Engine
