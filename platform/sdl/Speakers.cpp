#include "platform/sdl/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <span>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Filters.h"
#include "platform/base/Log.h"

namespace Engine {
namespace {

constexpr int MIXER_CHANNELS = 32;
/// About 12 ms: short enough for a tap to be heard at once.
constexpr int BUFFER_SAMPLES = 512;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would print a screenful of complaints while SDL looks for one.
void HushAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

void LimitMix(void*, Uint8* stream, int bytes) {
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float)))
        sample = Filters::Limit(sample);
}

/// Gives each play a channel of the open mixer. A play that finds none free is not heard.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        Mix_AllocateChannels(MIXER_CHANNELS);
        Mix_SetPostMix(LimitMix, nullptr);
    }
    ~MixerOutput() override { Mix_CloseAudio(); }

    void Start(int play, std::shared_ptr<const Samples> samples, bool loop, float gain) override {
        const int index = Mix_GroupAvailable(-1);
        if (index < 0) return;
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples->data()));
        channels[index] = {play, {0, bytes, Uint32(samples->size() * sizeof(float)), MIX_MAX_VOLUME}, samples};
        SetGain(play, gain);
        Mix_PlayChannel(index, &channels[index].chunk, loop ? -1 : 0);
    }
    void SetGain(int play, float gain) override {
        if (const auto index = IndexOf(play)) Mix_Volume(*index, RoundToInt(gain * MIX_MAX_VOLUME));
    }
    void SetPaused(int play, bool paused) override {
        if (const auto index = IndexOf(play)) paused ? Mix_Pause(*index) : Mix_Resume(*index);
    }
    void Stop(int play) override {
        if (const auto index = IndexOf(play)) Mix_HaltChannel(*index);
    }

private:
    struct Channel {
        int play = 0;
        Mix_Chunk chunk{};
        /// What the chunk points into.
        std::shared_ptr<const Samples> samples;
    };

    std::optional<int> IndexOf(int play) const {
        const auto found = std::ranges::find(channels, play, &Channel::play);
        return found == channels.end() ? std::nullopt : std::optional(int(found - channels.begin()));
    }

    std::array<Channel, MIXER_CHANNELS> channels;
};

} // namespace

Speakers::Speakers() {
    HushAlsa();
    // With no change of format allowed, SDL converts to whatever the device wants.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0)
        Audio::SetOutput(std::make_unique<MixerOutput>());
    else
        Log::Info(std::string("No sound: ") + SDL_GetError());
}

Speakers::~Speakers() {
    Audio::SetOutput(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine
