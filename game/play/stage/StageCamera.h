#pragma once

#include "platform/motion/FollowCamera.h"

namespace StageCamera {

/// Lets the main camera follow `target`, from a height that suits the shape of the screen.
Engine::FollowCamera& Follow(Engine::SceneObject& target);

} // namespace StageCamera
