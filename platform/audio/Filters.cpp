/*
 * Works on whole mixes in place, apart from Limit, which bends a single sample. The filters keep
 * no state between calls, so they can run on any thread that owns its samples. Recipe::Render
 * chains most of them, in an order that matters.
 */
#include "platform/audio/Filters.h"

namespace Engine::Filters {
namespace {

/// Keeps a dying echo out of the denormal numbers, which are very slow.
constexpr float FAINT = 1e-15f;

} // namespace

void AddRoom(Samples& samples, float amount, float seconds) {
    // Echoes whose delays, in samples, share no factor, each duller every time round; then two all-pass smears.
    constexpr size_t ECHOES[] = {1123, 1277, 1427, 1559, 1693, 1871}, SMEARS[] = {557, 223};
    constexpr float DULLING = 0.35f, SMEAR_GAIN = 0.5f;

    Samples wet(samples.size());
    for (size_t delay : ECHOES) {
        // An echo goes round seconds * SAMPLE_RATE / delay times in the given time, and this
        // factor brings it to 0.001, or -60 dB, by then. For a delay of 1123 and 1 second it is
        // about 0.84. The time must be above 0.
        const float feedback = std::pow(0.001f, float(delay) / SAMPLE_RATE / seconds);
        Samples line(delay);
        float dull = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The slot still holds what was written one delay ago, so it is read before it is
            // overwritten below.
            float& slot = line[i % delay];
            wet[i] += slot / float(std::size(ECHOES));
            // A one-pole low-pass: 65% of the new value and 35% of the last.
            dull = slot + (dull - slot) * DULLING;
            slot = samples[i] + dull * feedback + FAINT;
        }
    }
    for (size_t delay : SMEARS) {
        Samples line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + delayed * SMEAR_GAIN;
            wet[i] = delayed - line[i % delay] * SMEAR_GAIN;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount;
}

void RemoveOffset(Samples& samples) {
    // The offset is a slow running average, and subtracting it leaves a high-pass at about 20 Hz.
    constexpr float CUT_OFF = 20, FOLLOWING = 2 * PI * CUT_OFF / SAMPLE_RATE;
    float offset = 0;
    for (float& sample : samples) {
        sample -= offset;
        offset += sample * FOLLOWING + FAINT;
    }
}

void FadeOut(Samples& samples) {
    // 220 samples, or 5 ms, and fewer for a shorter sound. The last sample is multiplied by 0.
    const size_t length = std::min<size_t>(samples.size(), SAMPLE_RATE / 200);
    for (size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= float(i) / float(length);
}

void WrapTail(Samples& samples, size_t length) {
    // With a length of 4 and 6 samples, samples 4 and 5 are added to 0 and 1. A tail longer than
    // the loop wraps several times. The length must not be 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by and is left as it is.
    if (loudest > 0)
        for (float& sample : samples) sample *= peak / loudest;
}

float Limit(float sample) {
    constexpr float KNEE = 0.7f;
    const float excess = std::abs(sample) - KNEE;
    // The curve leaves the knee with a slope of 1, so the bend has no corner. A sample of 1
    // becomes 0.7 + 0.3 * tanh(1), about 0.93.
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace Engine::Filters
