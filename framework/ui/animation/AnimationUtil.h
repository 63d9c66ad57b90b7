#pragma once

#include "platform/motion/ClipPlayer.h"

namespace Tavrin::AnimationUtil {

/// Plays the named clip; an empty name plays nothing.
inline void Play(Engine::ClipPlayer& anim, std::string_view name) {
    if (!name.empty()) anim.Play(name);
}

} // namespace Tavrin::AnimationUtil
