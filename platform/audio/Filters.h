#pragma once

#include "platform/audio/Instrument.h"

/// What is done to a mix once its notes are in place.
namespace Engine::Filters {

/// Adds `amount` of a soft reverberation that falls by 60 dB in `seconds`.
void AddRoom(Samples& samples, float amount, float seconds);
/// Takes out what is too low to hear, so that the sound swings about zero.
void RemoveOffset(Samples& samples);
/// Brings the last few milliseconds down to zero.
void FadeOut(Samples& samples);
/// Cuts the sound to `length` and lays the rest over its start, as it would be heard in a loop.
void WrapTail(Samples& samples, size_t length);
void Normalize(Samples& samples, float peak);

/// Leaves a sample of ordinary loudness alone, and bends a louder one so that it never passes 1.
float Limit(float sample);

} // namespace Engine::Filters
