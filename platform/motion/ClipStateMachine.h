#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/Clip.h"

namespace Engine {

/// Plays clips as the states of one or more layers. A layer starts in its first state, and moves on when it is told
/// to, when a flag is set or when a clip ends. Without authored layers there is one, with a state for each clip.
class ClipStateMachine : public Component {
public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    /// All zero where there is no state.
    struct StateInfo {
        /// `HashOf` "<layer>.<state>".
        int fullPathHash = 0;
        /// Counts on past 1, whether the state loops or not.
        float normalizedTime = 0;
        float length = 0;
        bool loop = false;

        bool IsName(std::string_view fullPath) const { return fullPathHash == HashOf(fullPath); }
    };

    static int HashOf(std::string_view fullPath);

    void Describe(Fields& fields) override;

    float speed = 1;
    /// The flags that transitions wait for.
    std::map<std::string, bool> parameters;

    const std::vector<Clip>& clips() const { return clipList; }
    /// An unknown layer throws `std::out_of_range` in all of these.
    const std::string& LayerName(int layer) const { return layers.at(layer).name; }
    StateInfo CurrentState(int layer = 0) const { return InfoOf(layer, layers.at(layer).current); }
    /// The state that a transition is leading to.
    StateInfo NextState(int layer = 0) const { return InfoOf(layer, layers.at(layer).next); }
    /// Null where there is no such state.
    const Clip* CurrentClip(int layer = 0) const { return ClipOf(layer, layers.at(layer).current); }
    const Clip* NextClip(int layer = 0) const { return ClipOf(layer, layers.at(layer).next); }
    bool IsInTransition(int layer = 0) const { return layers.at(layer).next.has_value(); }

    /// Jumps to a state. Throws `std::invalid_argument` when the layer has none of that name.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string to;
        /// The parameter to wait for; without one, the end of the clip.
        std::string when;
        float seconds = 0;
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, to, when, seconds); }
    };
    struct State {
        std::string name;
        /// By default the clip that is named like the state.
        std::string clip;
        std::vector<Transition> transitions;
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, name, clip, transitions); }
    };
    struct Playhead {
        size_t state;
        float time = 0;
        bool justStarted = true;
    };
    struct Layer {
        std::string name{BASE_LAYER};
        std::vector<State> states;
        std::optional<Playhead> current, next;
        Clip::Pose fadeFrom;
        float fadeSeconds = 0;
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, name, states); }
    };

    size_t StateIndex(int layer, std::string_view state) const;
    const Clip* ClipOf(int layer, const std::optional<Playhead>& playhead) const;
    StateInfo InfoOf(int layer, const std::optional<Playhead>& playhead) const;
    void Advance();
    void AdvanceLayer(int layer);
    void TakeTransition(int layer);

    std::vector<Clip> clipList;
    std::vector<Layer> layers{1};
};

} // namespace Engine
