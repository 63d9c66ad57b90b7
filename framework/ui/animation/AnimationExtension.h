#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/ClipPlayer.h"

/// Operations on a clip player. Without a name they act on its default clip. A name must be one of its clips, unless
/// the operation takes a pointer: those do nothing with a missing player or clip.
namespace Tavrin::AnimationExtension {

std::vector<std::string> GetAnimationNames(const Engine::ClipPlayer* anim);
/// Empty without a default clip.
std::string GetDefaultName(Engine::ClipPlayer* anim);

/// From 0 to 1, within the present repeat.
float GetProgress(Engine::ClipPlayer& anim);
float GetProgress(Engine::ClipPlayer& anim, std::string_view name);

/// Without a name, of every clip.
void SetSpeed(Engine::ClipPlayer* anim, float speed);
void SetSpeed(Engine::ClipPlayer* anim, std::string_view name, float speed);

/// Stops, and shows the default clip's last pose.
void Finish(Engine::ClipPlayer& anim);
/// Stops, and shows the pose at `time`. Where the default clip moves the same objects, its pose holds.
void Stop(Engine::ClipPlayer& anim, float time = 0);
void Stop(Engine::ClipPlayer& anim, std::string_view name, float time);

/// Plays from the start.
void NormalPlay(Engine::ClipPlayer& anim, float speed = 1);
void NormalPlay(Engine::ClipPlayer& anim, std::string_view name, float speed = 1);
/// Plays backward from the end.
void ReversePlay(Engine::ClipPlayer& anim);
void ReversePlay(Engine::ClipPlayer& anim, std::string_view name);

} // namespace Tavrin::AnimationExtension
