/*
 * Keeps the list of what is playing and counts its time and fades here, not in the output, so
 * queries give the same answers when there is no output. The free functions at the end work on one
 * shared jukebox or on the sound library. At the end of a frame, and after a stop or a volume
 * change, Advance moves the playbacks on, passes their state to the output and then drops the
 * finished ones. Samples come from a worker thread, and a playback whose samples are not there yet
 * is tried again at the next Advance.
 */
#include "platform/audio/Audio.h"

#include <set>
#include <stdexcept>
#include <thread>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Mailbox.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine::Audio {
namespace {

struct Playback {
    int id;
    std::string name;
    const SoundLibrary::Item* item;
    float volume;
    bool isMusic;
    float elapsed = 0;
    bool paused = false;
    /// Falls from 1 to 0, by `fadeRate` a second, once the playback is stopped.
    float fade = 1;
    float fadeRate = 0;
    /// Whether the output has it.
    bool sounding = false;

    // Music that has begun to fade no longer counts as current, so new music can start while the
    // old dies away.
    bool isCurrentMusic() const { return isMusic && fadeRate == 0; }
};

class Jukebox {
public:
    static Jukebox& instance() {
        static Jukebox& jukebox = *new Jukebox;
        return jukebox;
    }

    std::vector<Playback> playbacks;
    std::map<std::string, float> categoryVolumes;

    void Start(const std::string& name, float volume, bool isMusic) {
        const SoundLibrary::Item* item = SoundLibrary::Find(name);
        if (!item) return Log::Error("Unknown sound \"" + name + "\"");
        Send(playbacks.emplace_back(Playback{++lastId, name, item, volume, isMusic}));
    }

    template <class Filter>
    void Stop(float fadeSeconds, Filter matches) {
        for (Playback& playback : playbacks) {
            if (!matches(playback)) continue;
            // Time stands still for a paused playback, so a fade could not finish during the
            // pause; it is cut at once instead. The larger rate wins: a stop over 0.5 seconds (2 a
            // second) overrides an earlier one over 2 seconds (0.5 a second), but not the other
            // way round.
            if (fadeSeconds > 0 && !playback.paused)
                playback.fadeRate = std::max(playback.fadeRate, 1 / fadeSeconds);
            else
                playback.fade = 0;
        }
        // No time passes, but what was cut above is stopped and erased before this returns.
        Advance(0);
    }

    void SetPaused(bool paused) {
        // The exchange yields the old state, so the output hears only of real changes. A playback
        // that is sounding implies an output, since Send sets the flag only when there is one and
        // SetOutput clears it.
        for (Playback& playback : playbacks)
            if (std::exchange(playback.paused, paused) != paused && playback.sounding)
                output->SetPaused(playback.id, paused);
    }

    void Advance(float seconds) {
        for (Playback& playback : playbacks) {
            if (!playback.paused) {
                playback.elapsed += seconds;
                playback.fade -= playback.fadeRate * seconds;
            }
            // This comes before the erasure below, or the output would not be told to stop a
            // playback whose fade has reached 0.
            Send(playback);
        }
        std::erase_if(playbacks, [](const Playback& playback) {
            const Recipe& recipe = playback.item->recipe;
            return playback.fade <= 0 || (!recipe.loops() && playback.elapsed >= recipe.seconds());
        });
    }

    void SetOutput(std::unique_ptr<AudioOutput> next) {
        // Assigning an empty thread asks the old worker to stop and waits for it, which can take
        // as long as the recipe it is rendering.
        synthesis = {};
        output = std::move(next);
        // The new output has none of these plays, so the next Advance starts them there.
        for (Playback& playback : playbacks) playback.sounding = false;
        if (!output) return;

        std::multimap<float, const SoundLibrary::Item*> byLength;
        // Rendered samples are kept from one output to the next, so only the missing ones are
        // queued.
        for (const auto& [name, item] : SoundLibrary::items())
            if (!rendered.contains(&item)) byLength.emplace(item.recipe.seconds(), &item);
        synthesis = std::jthread([this, byLength](std::stop_token stop) {
            for (const auto& entry : byLength) {
                if (stop.stop_requested()) return;
                const auto samples = std::make_shared<const Samples>(entry.second->recipe.Render());
                // The worker does not touch the map of rendered samples itself, because Send reads
                // it without a lock; it posts the write instead.
                Mailbox::Post([this, item = entry.second, samples] { rendered[item] = samples; });
            }
        });
    }

private:
    Jukebox() {
        FrameLoop::On(FrameLoop::Phase::End).Add([this] { Advance(Time::unscaledDelta()); });
    }

    /// Brings the output up to date with one playback.
    void Send(Playback& playback) {
        // A play at 0.8 in a category at 0.5, halfway through its fade, gets 0.8 * 0.5 * 0.5 =
        // 0.2.
        const float gain = Clamp01(playback.volume * GetCategoryVolume(playback.item->category) * playback.fade);
        if (playback.sounding) {
            // The flag stays set after a stop, but Advance erases the playback in the same pass,
            // so the stop is sent once.
            playback.fade > 0 ? output->SetGain(playback.id, gain) : output->Stop(playback.id);
        } else if (output && !playback.paused && playback.fade > 0 && rendered.contains(playback.item)) {
            output->Start(playback.id, rendered[playback.item], playback.item->recipe.loops(), gain);
            playback.sounding = true;
        }
    }

    int lastId = 0;
    std::unique_ptr<AudioOutput> output;
    std::map<const SoundLibrary::Item*, std::shared_ptr<const Samples>> rendered;
    std::jthread synthesis;
};

} // namespace

std::vector<std::string> CategoryNames() {
    std::set<std::string> names;
    for (const auto& [name, item] : SoundLibrary::items()) names.insert(item.category);
    return {names.begin(), names.end()};
}

std::vector<std::string> ItemNames(const std::string& category) {
    std::vector<std::string> names;
    for (const auto& [name, item] : SoundLibrary::items())
        if (item.category == category) names.push_back(name);
    if (names.empty()) throw std::out_of_range("Unknown sound category \"" + category + "\"");
    return names;
}

bool HasItem(const std::string& item) {
    return SoundLibrary::Find(item) != nullptr;
}

std::string CategoryOf(const std::string& item) {
    return HasItem(item) ? SoundLibrary::Find(item)->category : "";
}

bool Loops(const std::string& item) {
    return HasItem(item) && SoundLibrary::Find(item)->recipe.loops();
}

float GetCategoryVolume(const std::string& category) {
    // Asking about a category stores a volume of 1 for it if it had none.
    return Jukebox::instance().categoryVolumes.try_emplace(category, 1).first->second;
}

void SetCategoryVolume(const std::string& category, float volume) {
    Jukebox::instance().categoryVolumes[category] = Clamp01(volume);
    // Passes the new gain to the output without letting time go by.
    Jukebox::instance().Advance(0);
}

void Play(const std::string& item, float volume) {
    Jukebox::instance().Start(item, volume, false);
}

void Stop(const std::string& item, float fadeSeconds) {
    Jukebox::instance().Stop(fadeSeconds, [&](const Playback& playback) { return playback.name == item; });
}

bool IsPlaying(const std::string& item) {
    // Playbacks that are fading out are still listed, so they count here, unlike in currentMusic.
    return std::ranges::count(Jukebox::instance().playbacks, item, &Playback::name) > 0;
}

void PlayMusic(const std::string& item, float volume) {
    // An unknown name leaves the present music alone. Only current music is cut; a piece that is
    // already fading finishes its fade.
    if (HasItem(item)) Jukebox::instance().Stop(0, std::mem_fn(&Playback::isCurrentMusic));
    Jukebox::instance().Start(item, volume, true);
}

void StopMusic(float fadeSeconds) {
    // Matches fading music too, so a stop without a fade also ends a fade that is under way.
    Jukebox::instance().Stop(fadeSeconds, std::mem_fn(&Playback::isMusic));
}

std::string currentMusic() {
    const auto& playbacks = Jukebox::instance().playbacks;
    const auto music = std::ranges::find_if(playbacks, &Playback::isCurrentMusic);
    return music == playbacks.end() ? "" : music->name;
}

void PauseAll() {
    Jukebox::instance().SetPaused(true);
}

void ResumeAll() {
    Jukebox::instance().SetPaused(false);
}

void SetOutput(std::unique_ptr<AudioOutput> output) {
    Jukebox::instance().SetOutput(std::move(output));
}

} // namespace Engine::Audio
