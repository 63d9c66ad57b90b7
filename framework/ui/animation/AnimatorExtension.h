#pragma once

#include <string>
#include <string_view>

#include "platform/motion/ClipStateMachine.h"

/// Questions to a state machine; a missing one answers false, 0 or null. They are about a layer's focus state: the
/// next one during a transition, and otherwise the current one.
namespace Tavrin::AnimatorExtension {

using Machine = Engine::ClipStateMachine;

inline constexpr std::string_view BASE_LAYER_NAME = "Base Layer.";

bool HasParameter(const Machine* machine, const std::string& name);
Machine::StateInfo GetFocusStateInfo(const Machine* machine, int layer = 0);
const Engine::Clip* GetFocusClipInfo(const Machine* machine, int layer = 0);

/// True while the state loops or has not reached its end.
bool IsPlaying(const Machine* machine, int layer = 0);
bool IsPlaying(const Machine* machine, std::string_view stateName, int layer = 0);
bool IsPlaying(const Machine* machine, int fullPathHash, int layer);

float GetAnimatorStateLength(const Machine* machine, int layer = 0);
/// Of the machine's first clip, or its first of that name. The layer makes no difference.
float GetAnimationClipLengh(const Machine* machine, int layer = 0);
float GetAnimationClipLengh(const Machine* machine, std::string_view clipName, int layer = 0);

float GetNormalizedTime(const Machine* machine, int layer = 0);
/// 0 unless the state has that hash.
float GetNormalizedTime(const Machine* machine, int fullPathHash, int layer);
/// In seconds.
float GetTime(const Machine* machine, int layer = 0);
/// Plays the state that is named like the focus clip, from a normalized time.
void SetTime(Machine* machine, float time, int layer = 0);

} // namespace Tavrin::AnimatorExtension
