/*
 * Plays one clip at a time, moved on by the frame loop's animation phase. Each way of starting a
 * clip ends in `CrossFade`, which captures the pose to fade from and shows the clip at once;
 * `Advance` then moves its time, shows it and runs the events passed. `playing` points into
 * `clipList`, so the list must not move its clips while one plays.
 */
#include "platform/motion/ClipPlayer.h"

#include <stdexcept>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields) {
    fields.Add("clips", clipList);
    ENGINE_FIELDS(fields, autoPlay, ignoreTimeScale);
    // Stops first, so that a clip already playing starts over; a direct `Play` would let it go on
    // from where it is.
    fields.AddAction("Play", Fields::NamedAction(this, [this](const std::string& name) {
                         Stop();
                         name.empty() ? Play() : Play(name);
                     }));
    fields.AddAction("Stop", Action(this, &ClipPlayer::Stop));
}

std::vector<std::string> ClipPlayer::clipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : clipList) names.push_back(clip.name);
    return names;
}

Clip* ClipPlayer::FindClip(std::string_view name) {
    const auto found = std::ranges::find(clipList, name, &Clip::name);
    return found == clipList.end() ? nullptr : &*found;
}

Clip& ClipPlayer::GetClip(std::string_view name) {
    Clip* clip = FindClip(name);
    if (!clip) throw std::invalid_argument(object().path() + " has no clip \"" + std::string(name) + "\"");
    return *clip;
}

void ClipPlayer::Play() {
    if (const Clip* clip = defaultClip()) Play(clip->name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // Looked up before anything changes, so an unknown name leaves the present clip playing.
    Clip& clip = GetClip(name);
    if (playing != &clip) Stop();
    justStarted = !playing || clip.time == 0;
    playing = &clip;
    fadeFrom = seconds > 0 ? clip.CapturePose() : Clip::Pose();
    // A fade of 0.3 s into a clip of 0.2 s is cut to 0.2, and into one of length 0 to none.
    fadeSeconds = std::min(seconds, clip.length);
    fadeElapsed = 0;
    Show(clip); // Whenever in the frame this is, the old pose is not drawn again.
}

void ClipPlayer::Stop() {
    if (playing) std::exchange(playing, nullptr)->time = 0;
}

void ClipPlayer::OnEnable() {
    FrameLoop::On(FrameLoop::Phase::Animation).Add({this, &ClipPlayer::Advance});
    if (autoPlay && !playing) Play();
}

void ClipPlayer::OnDisable() {
    FrameLoop::On(FrameLoop::Phase::Animation).RemoveOwner(this);
    Stop();
}

void ClipPlayer::Advance() {
    if (!playing) return;
    Clip& clip = *playing;
    const float seconds = ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    const float from = clip.time;
    clip.time += seconds * clip.speed;
    const auto due = clip.EventsBetween(from, clip.time, std::exchange(justStarted, false) && clip.speed >= 0);

    const bool ended = clip.wrap == ClipWrap::Once && (clip.speed < 0 ? clip.time <= 0 : clip.time >= clip.length);
    // The fade runs in seconds, whatever the clip's speed. When the clip ends, the fade is
    // completed, so that the pose left behind is not a mixture.
    fadeElapsed = ended ? fadeSeconds : fadeElapsed + seconds;
    Show(clip);
    if (ended && playing == &clip) Stop();
    // Events come last and from a local list, because one may destroy this player. `Stop` has to
    // come before them, or it could stop a clip that an event has just started.
    for (const auto& actions : due) actions->Invoke();
}

void ClipPlayer::Show(const Clip& clip) const {
    clip.Sample(clip.time, fadeFrom, fadeSeconds > 0 ? fadeElapsed / fadeSeconds : 1);
}

} // namespace Engine
