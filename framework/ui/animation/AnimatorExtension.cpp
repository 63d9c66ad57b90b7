/*
 * Answers questions about one layer of a state machine by picking its focus state or clip and
 * reading from that. The two GetFocus functions return an empty result for a null machine, so
 * GetAnimatorStateLength, GetNormalizedTime and GetTime need no check of their own.
 */
#include "framework/ui/animation/AnimatorExtension.h"

namespace Tavrin::AnimatorExtension {

bool HasParameter(const Machine* machine, const std::string& name) {
    return machine && machine->parameters.contains(name);
}

Machine::StateInfo GetFocusStateInfo(const Machine* machine, int layer) {
    if (!machine) return {};
    return machine->IsInTransition(layer) ? machine->NextState(layer) : machine->CurrentState(layer);
}

const Engine::Clip* GetFocusClipInfo(const Machine* machine, int layer) {
    if (!machine) return nullptr;
    return machine->IsInTransition(layer) ? machine->NextClip(layer) : machine->CurrentClip(layer);
}

bool IsPlaying(const Machine* machine, int layer) {
    const Machine::StateInfo state = GetFocusStateInfo(machine, layer);
    // The machine is tested again because the empty state has a time of 0, which would count as
    // playing.
    return machine && (state.loop || state.normalizedTime < 1);
}

bool IsPlaying(const Machine* machine, std::string_view stateName, int layer) {
    if (!machine || stateName.empty()) return false;
    // IsName is given the path with its layer: "Idle" becomes "Base Layer.Idle" on layer 0, and
    // "Arms.Idle" on a layer named Arms.
    std::string fullName = layer == 0 ? std::string(BASE_LAYER_NAME) : machine->LayerName(layer) + ".";
    return GetFocusStateInfo(machine, layer).IsName(fullName.append(stateName)) && IsPlaying(machine, layer);
}

bool IsPlaying(const Machine* machine, int fullPathHash, int layer) {
    return GetFocusStateInfo(machine, layer).fullPathHash == fullPathHash && IsPlaying(machine, layer);
}

float GetAnimatorStateLength(const Machine* machine, int layer) {
    return GetFocusStateInfo(machine, layer).length;
}

float GetAnimationClipLengh(const Machine* machine, int) {
    return machine && !machine->clips().empty() ? machine->clips().front().length : 0;
}

float GetAnimationClipLengh(const Machine* machine, std::string_view clipName, int) {
    if (!machine) return 0;
    const auto clip = std::ranges::find(machine->clips(), clipName, &Engine::Clip::name);
    return clip == machine->clips().end() ? 0 : clip->length;
}

float GetNormalizedTime(const Machine* machine, int layer) {
    return GetFocusStateInfo(machine, layer).normalizedTime;
}

float GetNormalizedTime(const Machine* machine, int fullPathHash, int layer) {
    return GetFocusStateInfo(machine, layer).fullPathHash == fullPathHash ? GetNormalizedTime(machine, layer) : 0;
}

float GetTime(const Machine* machine, int layer) {
    // The normalized time is a share of the length: 0.25 of a state of 2 seconds gives 0.5.
    return GetAnimatorStateLength(machine, layer) * GetNormalizedTime(machine, layer);
}

void SetTime(Machine* machine, float time, int layer) {
    // The time is a share of the state here, not the seconds of GetTime: 0.5 starts halfway.
    // Without a focus clip nothing happens.
    if (const Engine::Clip* clip = GetFocusClipInfo(machine, layer)) machine->Play(clip->name, layer, time);
}

} // namespace Tavrin::AnimatorExtension
