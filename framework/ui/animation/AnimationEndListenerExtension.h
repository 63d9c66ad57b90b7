#pragma once

#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/animation/AnimationExtension.h"

/// The progress and speed of a listener's clips.
namespace Tavrin::AnimationEndListenerExtension {

inline float GetProgress(const AnimationEndListener& listener) {
    return AnimationExtension::GetProgress(*listener.anim);
}

inline float GetProgress(const AnimationEndListener& listener, std::string_view name) {
    return AnimationExtension::GetProgress(*listener.anim, name);
}

inline void SetSpeed(AnimationEndListener& listener, std::string_view name, float speed) {
    AnimationExtension::SetSpeed(listener.targetAnimation(), name, speed);
}

/// Of the listener's own `clip`.
inline void SetSpeed(AnimationEndListener& listener, float speed) {
    SetSpeed(listener, listener.clip, speed);
}

} // namespace Tavrin::AnimationEndListenerExtension
