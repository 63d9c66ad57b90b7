/*
 * Drives the audio system frame by frame against three outputs: no device, a recorder that notes
 * the calls it gets, and a device that writes to disk. Sounds become ready on other threads, so
 * tests that need real samples pump frames until the effect shows.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Time.h"
#include "platform/sdl/Speakers.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

// A play has an entry in gains from Start to Stop, so the presence of its key means that it
// sounds. SetGain uses at() and thus throws for a play that was not started.
struct RecordingOutput : AudioOutput {
    std::map<int, float> gains;
    std::set<int> held;

    void Start(int play, std::shared_ptr<const Samples>, bool, float gain) override { gains[play] = gain; }
    void SetGain(int play, float gain) override { gains.at(play) = gain; }
    void SetPaused(int play, bool paused) override { paused ? void(held.insert(play)) : void(held.erase(play)); }
    void Stop(int play) override { gains.erase(play); }
};

/// Runs frames in which no time passes, while other threads work.
bool AwaitThreads(const std::function<bool()>& done) {
    // Sleeps add up to at least a minute before it gives up. The frames let finished work be taken
    // in without moving fades or playing times on.
    for (int i = 0; i < 6000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frames::Run(1, 0);
    }
    return done();
}

} // namespace

TEST(Audio, KeepsTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    LogCapture errors;
    const Speakers speakers;
    // Sounds must run out on unscaled time, or "click" would never end below.
    Time::SetScale(0);
    Audio::PlayMusic("menu");
    Audio::Play("click");
    Audio::PauseAll();
    Audio::Play("turn");
    Frames::RunFor(1);
    // The pause holds "click", which was already playing, but not "turn", which was started
    // afterwards and has run out within the second.
    EXPECT_TRUE(Audio::IsPlaying("click"));
    EXPECT_FALSE(Audio::IsPlaying("turn"));
    Audio::ResumeAll();
    Frames::RunFor(100, 0.25);
    EXPECT_FALSE(Audio::IsPlaying("click"));
    EXPECT_TRUE(errors.lines().empty());

    // An unknown name is logged and leaves the current music as it was.
    Audio::PlayMusic("polka");
    EXPECT_TRUE(errors.Contains("polka"));
    EXPECT_EQ(Audio::currentMusic(), "menu");
}

TEST(Audio, MusicJoinsInOnceSynthesisedAndFollowsVolumeFadeAndPause) {
    // Audio owns the recorder from the next line on; this pointer is good only until the output is
    // replaced at the end.
    auto* output = new RecordingOutput;
    Audio::SetOutput(std::unique_ptr<AudioOutput>(output));
    Audio::PlayMusic("stage", 0.8f);
    EXPECT_TRUE(output->gains.empty());
    ASSERT_TRUE(AwaitThreads([&] { return !output->gains.empty(); }));
    const int play = output->gains.begin()->first;

    Audio::SetCategoryVolume("SFX", 0);
    Audio::SetCategoryVolume("BGM", 0.5f);
    // The play's own volume times its category's: 0.8 * 0.5 = 0.4. Silencing SFX does not touch
    // it.
    EXPECT_FLOAT_EQ(output->gains[play], 0.4f);
    Audio::PauseAll();
    EXPECT_TRUE(output->held.contains(play));
    Audio::ResumeAll();

    Audio::StopMusic(1);
    // The name is cleared at once, although the old play goes on fading, even while "menu" starts.
    EXPECT_EQ(Audio::currentMusic(), "");
    Audio::PlayMusic("menu");
    Frames::RunFor(0.5);
    // Half of the one-second fade has passed, which leaves 0.4 * 0.5 = 0.2. At 1.1 seconds the
    // play is stopped.
    EXPECT_NEAR(output->gains[play], 0.2f, 1e-3);
    Frames::RunFor(0.6);
    EXPECT_FALSE(output->gains.contains(play));
    Audio::SetOutput(nullptr);
}

TEST(Speakers, APileOfSoundsReachesTheDeviceWithoutClipping) {
    const TempFolder folder;
    const std::string file = folder.path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto loudest = [&] {
        std::ifstream heard(file, std::ios::binary);
        float peak = 0;
        for (float sample; heard.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    {
        // The inner scope ends the speakers before the last reading of the file.
        const Speakers speakers;
        for (int i = 0; i < 40; ++i) Audio::Play("click");
        EXPECT_TRUE(AwaitThreads([&] { return loudest() > 0.8f; }));
    }
    EXPECT_LE(loudest(), 1);
}
