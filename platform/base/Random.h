#pragma once

#include <cstdint>

#include "platform/base/Math.h"

/// The engine's one generator, for the main thread. It repeats itself until the program seeds it.
namespace Engine::Random {

void Seed(uint32_t seed);
/// A seed for another generator. Taking every seed from here keeps a whole run repeatable.
int32_t NextSeed();

/// In [min, max); `min` when they are equal.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);
/// In [0, 1].
float Value();
Vec2 InsideUnitCircle();

} // namespace Engine::Random
