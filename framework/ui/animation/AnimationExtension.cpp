#include "framework/ui/animation/AnimationExtension.h"

namespace Tavrin::AnimationExtension {

using Engine::Clip;
using Engine::ClipPlayer;

std::vector<std::string> GetAnimationNames(const ClipPlayer* anim) {
    return anim ? anim->clipNames() : std::vector<std::string>();
}

std::string GetDefaultName(ClipPlayer* anim) {
    return anim && anim->defaultClip() ? anim->defaultClip()->name : "";
}

float GetProgress(ClipPlayer& anim) {
    return GetProgress(anim, GetDefaultName(&anim));
}

float GetProgress(ClipPlayer& anim, std::string_view name) {
    const Clip& clip = anim.GetClip(name);
    if (clip.length <= 0) return 0;
    return Engine::Clamp01((clip.time > clip.length ? std::fmod(clip.time, clip.length) : clip.time) / clip.length);
}

void SetSpeed(ClipPlayer* anim, float speed) {
    if (!anim) return;
    for (Clip& clip : anim->clips()) clip.speed = speed;
}

void SetSpeed(ClipPlayer* anim, std::string_view name, float speed) {
    if (Clip* clip = anim ? anim->FindClip(name) : nullptr) clip->speed = speed;
}

void Finish(ClipPlayer& anim) {
    Stop(anim, anim.GetClip(GetDefaultName(&anim)).length);
}

void Stop(ClipPlayer& anim, float time) {
    Stop(anim, GetDefaultName(&anim), time);
}

void Stop(ClipPlayer& anim, std::string_view name, float time) {
    Clip& clip = anim.GetClip(name);
    if (anim.defaultClip() != &clip) anim.Play(name);
    anim.Stop();
    clip.speed = 1;
    clip.time = time;
    clip.Sample(time);
    if (Clip* defaultClip = anim.defaultClip()) defaultClip->Sample(time);
}

void NormalPlay(ClipPlayer& anim, float speed) {
    NormalPlay(anim, GetDefaultName(&anim), speed);
}

void NormalPlay(ClipPlayer& anim, std::string_view name, float speed) {
    Clip& clip = anim.GetClip(name);
    clip.speed = speed;
    clip.time = 0;
    anim.Play(name);
}

void ReversePlay(ClipPlayer& anim) {
    ReversePlay(anim, GetDefaultName(&anim));
}

void ReversePlay(ClipPlayer& anim, std::string_view name) {
    Clip& clip = anim.GetClip(name);
    clip.speed = -1;
    clip.time = clip.length;
    anim.Play(name);
}

} // namespace Tavrin::AnimationExtension
