#pragma once

#include <cstdint>

#include "framework/core/random/IRandomNumberGenerator.h"
#include "platform/scene/Component.h"

namespace Tavrin {

/// Logs how fast each generator draws, relative to the engine's own, and how often it repeats itself. Running it
/// reseeds the engine's generator.
class TestPRNG : public Engine::Component {
public:
    /// Draws for each generator.
    int count = 1'000'000;

    void Describe(Engine::Fields& fields) override;

    /// Logs one line about `rng`, and answers the steady-clock ticks that its draws took.
    int64_t Bench(IRandomNumberGenerator& rng);

protected:
    void OnFirstFrame() override;

private:
    /// The time that counts as 100 %; negative until the first measurement.
    int64_t maxTime = -1;
};

} // namespace Tavrin
