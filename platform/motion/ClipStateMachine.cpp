/*
 * Keeps one or two playheads for each layer and turns their times into sampled clips and invoked
 * events. While the component is enabled, `Advance` runs in the animation phase and steps the
 * layers that have a current state. `next` is filled only during a fade and replaces `current`
 * when the fade is over. Playheads hold state indices, while clips are looked up by name on each
 * use.
 */
#include "platform/motion/ClipStateMachine.h"

#include <stdexcept>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {

// `std::hash` is only sure to give equal results within one run of the program, so these numbers
// must not be saved.
int ClipStateMachine::HashOf(std::string_view fullPath) {
    return int(std::hash<std::string_view>()(fullPath));
}

void ClipStateMachine::Describe(Fields& fields) {
    fields.Add("clips", clipList);
    ENGINE_FIELDS(fields, layers, parameters, speed);
}

void ClipStateMachine::Play(std::string_view state, int layer, float normalizedTime) {
    Layer& target = layers.at(layer);
    // An unknown state throws before the assignment, which leaves the layer as it was.
    target.current = Playhead{StateIndex(layer, state), 0, normalizedTime == 0};
    target.next.reset();
    if (const Clip* clip = CurrentClip(layer)) {
        target.current->time = normalizedTime * clip->length;
        clip->Sample(target.current->time);
    }
}

void ClipStateMachine::OnCreate() {
    for (Layer& layer : layers) {
        // These states leave `clip` empty, so `ClipOf` finds the clip by the state's name.
        if (layer.states.empty())
            for (const Clip& clip : clipList) layer.states.push_back({clip.name});
        if (!layer.states.empty()) layer.current = Playhead{0};
    }
}

void ClipStateMachine::OnEnable() {
    FrameLoop::On(FrameLoop::Phase::Animation).Add({this, &ClipStateMachine::Advance});
}

void ClipStateMachine::OnDisable() {
    FrameLoop::On(FrameLoop::Phase::Animation).RemoveOwner(this);
}

size_t ClipStateMachine::StateIndex(int layer, std::string_view state) const {
    const std::vector<State>& states = layers.at(layer).states;
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end())
        throw std::invalid_argument(object().path() + " has no state \"" + std::string(state) + "\"");
    return found - states.begin();
}

const Clip* ClipStateMachine::ClipOf(int layer, const std::optional<Playhead>& playhead) const {
    if (!playhead) return nullptr;
    const State& state = layers[layer].states[playhead->state];
    const auto found = std::ranges::find(clipList, state.clip.empty() ? state.name : state.clip, &Clip::name);
    return found == clipList.end() ? nullptr : &*found;
}

ClipStateMachine::StateInfo ClipStateMachine::InfoOf(int layer, const std::optional<Playhead>& playhead) const {
    if (!playhead) return {};
    const int hash = HashOf(layers[layer].name + "." + layers[layer].states[playhead->state].name);
    const Clip* clip = ClipOf(layer, playhead);
    // A state without a clip, or with one of no length, counts as ended, so a transition that
    // waits for the end can leave it. This also avoids dividing by zero.
    if (!clip || clip->length == 0) return {hash, 1};
    return {hash, playhead->time / clip->length, clip->length, clip->repeats()};
}

void ClipStateMachine::Advance() {
    for (int layer = 0; layer < int(layers.size()); ++layer)
        if (layers[layer].current) AdvanceLayer(layer);
}

void ClipStateMachine::AdvanceLayer(int index) {
    Layer& layer = layers[index];
    if (!layer.next) TakeTransition(index);

    const float seconds = Time::delta() * speed;
    // The state being left keeps its time running, but its clip is no longer sampled: the fade
    // starts from the captured pose.
    if (layer.next) layer.current->time += seconds;
    Playhead& head = layer.next ? *layer.next : *layer.current;
    const float from = std::exchange(head.time, head.time + seconds), to = head.time;
    const bool includeStart = std::exchange(head.justStarted, false);
    const Clip* clip = ClipOf(index, head);
    // 0.1 s into a fade of 0.5 s the weight is 0.2. A fade of 0 s gets weight 1 at once, without a
    // division.
    const float weight = layer.next && to < layer.fadeSeconds ? to / layer.fadeSeconds : 1;
    // `head` may refer into `next`, so its time and clip are read before this swap.
    if (layer.next && weight == 1) layer.current = std::exchange(layer.next, std::nullopt);

    if (!clip) return;
    clip->Sample(to, layer.fadeFrom, weight);
    // Events come last, so an action that calls `Play` has the final word on the playheads.
    for (const auto& actions : clip->EventsBetween(from, to, includeStart)) actions->Invoke();
}

void ClipStateMachine::TakeTransition(int index) {
    Layer& layer = layers[index];
    for (const Transition& transition : layer.states[layer.current->state].transitions) {
        // The first transition that is ready wins. A flag missing from `parameters` throws
        // `std::out_of_range`.
        if (transition.when.empty() ? CurrentState(index).normalizedTime < 1 : !parameters.at(transition.when))
            continue;
        layer.next = Playhead{StateIndex(index, transition.to)};
        layer.fadeSeconds = transition.seconds;
        // `NextClip` needs `next` to be set, and the pose must be captured before the new clip is
        // first sampled.
        if (const Clip* clip = NextClip(index)) layer.fadeFrom = clip->CapturePose();
        return;
    }
}

} // namespace Engine
