#pragma once

#include "framework/core/random/IRandomNumberGenerator.h"
#include "platform/base/Random.h"

namespace Tavrin {

/// Draws from the engine's one generator. Making or seeding one reseeds that generator for all its other users too.
class EngineRandom final : public IRandomNumberGenerator {
public:
    explicit EngineRandom(int seed = 1) { Seed(uint32_t(seed)); }
    explicit EngineRandom(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(uint32_t seed) override { Engine::Random::Seed(seed); }
    float Next() override { return Engine::Random::Value(); }
};

} // namespace Tavrin
