/*
 * Renders recipes, which are notes written as text, and measures the samples: pitch by counting
 * zero crossings, and level, balance and ends for the packaged sounds. Malformed recipes must be
 * refused when they are constructed, before anything is rendered.
 */
#include "platform/audio/Recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/assets/Assets.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/SoundLibrary.h"

using namespace Engine;

namespace {

// "sine" is the only instrument a recipe can name here.
Recipe Read(const std::string& json) {
    return Recipe({Json::parse(json), "test"}, {{"sine", Instrument{{{1, 1, 0}}}}});
}

/// The frequency of a pure tone, from its upward zero crossings in half a second.
int PitchAt(const Samples& samples, float seconds) {
    // Reads one sample past the half second, so the sound must last beyond that.
    int crossings = 0;
    for (int start = int(seconds * SAMPLE_RATE), i = start; i < start + SAMPLE_RATE / 2; ++i)
        crossings += samples[i] < 0 && samples[i + 1] >= 0;
    // Doubled to give a full second, so results go in steps of 2 Hz, which is why the tests allow
    // a difference of 2.
    return 2 * crossings;
}

} // namespace

TEST(Recipe, SoundsItsNotesAtTheirPitchAndTime) {
    // At tempo 120 a beat takes half a second, and a step of 2 makes each entry last one second.
    // "-" holds the A4 through the second from 1 to 2, C#5 follows at 2 and Bb2 at 3; each is
    // measured a quarter second in.
    const Samples samples =
        Read(R"({"tempo": 120, "voices": [{"instrument": "sine", "step": 2, "notes": "A4 - | C#5 Bb2"}]})").Render();
    EXPECT_NEAR(PitchAt(samples, 1.25f), 440, 2);
    EXPECT_NEAR(PitchAt(samples, 2.25f), 554, 2);
    EXPECT_NEAR(PitchAt(samples, 3.25f), 117, 2);
}

TEST(Recipe, SaysWhatIsWrongWithIt) {
    // Each text goes inside the "voices" array, so the last case can hold two voices: three steps
    // against two in a loop.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"instrument": "sine", "notes": "C4 H4"})", "unknown note \"H4\""},
        {R"({"instrument": "sine", "notes": "C4 D4 | E4"})", "not as long as the first"},
        {R"({"instrument": "tuba", "notes": "C4"})", "unknown instrument"},
        {R"({"instrument": "sine", "notes": "C4 . ."}, {"instrument": "sine", "notes": "C4 ."})", "does not fit"}};
    for (const auto& [voices, problem] : cases)
        EXPECT_THAT([&] { Read(R"({"loop": true, "voices": [)" + voices + "]}"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
}

TEST(PackagedSounds, LeaveHeadroomAndNeverClick) {
    // An empty library would let the loop below pass without checking anything.
    ASSERT_FALSE(SoundLibrary::items().empty());
    for (const auto& [name, item] : SoundLibrary::items()) {
        SCOPED_TRACE(name);
        const Samples samples = item.recipe.Render();
        const auto [least, most] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(most, -least), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.55f)));
        // The mean must be near zero. Starting from 0.0 makes the sum a double, which keeps it
        // precise over many samples.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / double(samples.size()), 0, 5e-4);
        EXPECT_NEAR(double(samples.size()) / SAMPLE_RATE, item.recipe.seconds(), 1e-3);
        EXPECT_EQ(item.recipe.loops(), item.category == "BGM");
        // A loop's first sample follows its last, so it should continue the line through the final
        // two: after 0.10 and 0.12, about 0.14. A sound that plays once has to begin and end at
        // silence instead.
        if (item.recipe.loops()) {
            // Across the joint, the wave goes on as it was going.
            EXPECT_NEAR(samples.front(), 2 * samples.back() - samples.end()[-2], 3e-4);
        } else {
            EXPECT_NEAR(samples.front(), 0, 1e-4);
            EXPECT_NEAR(samples.back(), 0, 1e-4);
        }
    }
}
