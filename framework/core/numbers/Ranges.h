#pragma once

#include "platform/assets/Fields.h"
#include "platform/base/Random.h"

namespace Tavrin {

/// An authored stretch. Its end may lie before its start.
template <class T>
struct Span {
    T start = 0;
    T end = 0;

    T length() const { return end - start; }
    /// Moves the end.
    void SetLength(T value) { end = start + value; }

    void Describe(Engine::Fields& fields) { ENGINE_FIELDS(fields, start, end); }
};

using RangeFloat = Span<float>;
using RangeInt = Span<int>;

/// An authored number that is drawn anew from the engine's generator each time it is read.
template <class T>
struct RandomValue {
    T min = 0;
    T max = 0;

    T Get() const { return Engine::Random::Range(min, max); }
    operator T() const { return Get(); }

    void Describe(Engine::Fields& fields) { ENGINE_FIELDS(fields, min, max); }
};

/// Includes `max`.
using FloatRange = RandomValue<float>;
/// Excludes `max`, unless it equals `min`.
using IntRange = RandomValue<int>;

} // namespace Tavrin
