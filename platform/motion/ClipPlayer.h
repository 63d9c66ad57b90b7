#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/Clip.h"

namespace Engine {

/// Holds named clips and plays one at a time. It stops when it is switched off.
/// Events run after the frame's pose is in place, and may start another clip or destroy the player.
class ClipPlayer : public Component {
public:
    static constexpr float CROSS_FADE_SECONDS = 0.3f;

    /// Offers the actions "Play" (with a clip's name, or none) and "Stop".
    void Describe(Fields& fields) override;

    /// Plays the default clip whenever the player is switched on.
    bool autoPlay = false;
    bool ignoreTimeScale = false;

    std::vector<Clip>& clips() { return clipList; }
    std::vector<std::string> clipNames() const;
    /// The first clip; null without any.
    Clip* defaultClip() { return clipList.empty() ? nullptr : &clipList.front(); }
    /// Null for an unknown name.
    Clip* FindClip(std::string_view name);
    /// Throws `std::invalid_argument` for an unknown name.
    Clip& GetClip(std::string_view name);

    /// Plays a clip on from its `time`, which is 0 unless it was set or the clip is playing already.
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// The default clip, if there is one.
    void Play();
    /// Like `Play`, but eases out of the present pose.
    void CrossFade(std::string_view name, float seconds = CROSS_FADE_SECONDS);
    /// Leaves the objects as they are, and rewinds the clip.
    void Stop();

    bool isPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void Show(const Clip& clip) const;

    std::vector<Clip> clipList;
    Clip* playing = nullptr;
    bool justStarted = false;
    Clip::Pose fadeFrom;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};

} // namespace Engine
