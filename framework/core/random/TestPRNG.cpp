/*
 * Times a series of draws from each generator and logs the cost beside the share of repeated
 * values. The first generator measured sets `maxTime`, the base for the percentages of those that
 * follow.
 */
#include "framework/core/random/TestPRNG.h"

#include <chrono>
#include <unordered_set>

#include "framework/core/random/EngineRandom.h"
#include "framework/core/random/MersenneTwister.h"
#include "framework/core/random/SystemRandom.h"
#include "framework/core/random/Xor128.h"
#include "framework/core/random/XorshiftPlus.h"
#include "platform/assets/Fields.h"
#include "platform/base/TypeName.h"
#include "platform/base/text/Format.h"

namespace Tavrin {

void TestPRNG::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, count, maxTime);
}

int64_t TestPRNG::Bench(IRandomNumberGenerator& rng) {
    using Clock = std::chrono::steady_clock;
    const std::string name = Engine::ShortTypeName(typeid(rng));
    std::unordered_set<float> distinct;
    int64_t elapsed = 0;
    for (int i = 0; i < count; ++i) {
        // The clock is read on both sides of the draw alone, so filling the set is not timed.
        const Clock::time_point start = Clock::now();
        const float draw = rng.Next();
        elapsed += (Clock::now() - start).count();
        if (draw <= 0) {
            Engine::Log::Info(name);
            break;
        }
        distinct.insert(draw);
    }
    // A call made before any baseline exists becomes the baseline itself and logs 100 %.
    if (maxTime < 0) maxTime = elapsed;
    Engine::Log::Info(Engine::Format(" - {0}: {1:0.00}% / repeat={2:0.00}%", name, 100.0 * elapsed / maxTime,
                                     100 * (1 - double(distinct.size()) / count)));
    return elapsed;
}

void TestPRNG::OnFirstFrame() {
    const auto bench = [this](auto rng) { return Bench(rng); };
    // Assigning the result makes this run the baseline even if an earlier `Bench` call had set
    // one.
    maxTime = bench(EngineRandom());
    bench(SystemRandom(1));
    bench(MersenneTwister(1));
    bench(Xor128());
    bench(XorshiftPlus());
}

} // namespace Tavrin
