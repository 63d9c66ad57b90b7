#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ActionList.h"
#include "platform/motion/ClipTrack.h"

namespace Engine {

enum class ClipWrap {
    /// Stops at its end, and leaves the last pose.
    Once,
    Loop,
    PingPong,
    /// Goes on showing its last pose, and counts as playing.
    Hold,
};
ENGINE_ENUM(ClipWrap, Once, Loop, PingPong, Hold)

/// A keyframe animation of particular objects, with events along it. Every copy of a template has clips of its own.
class Clip {
public:
    /// The values of the tracks at one moment, from which a cross-fade sets out.
    using Pose = std::vector<Vec4>;

    std::string name;
    /// In seconds.
    float length = 0;
    ClipWrap wrap = ClipWrap::Once;
    /// Where a `ClipPlayer` stands in it, counting on through every repeat, and how fast it goes.
    float time = 0;
    float speed = 1;

    float normalizedTime() const { return length > 0 ? time / length : 0; }
    void SetNormalizedTime(float share) { time = share * length; }
    bool repeats() const { return wrap == ClipWrap::Loop || wrap == ClipWrap::PingPong; }

    /// The action runs whenever play reaches that time, in either direction; 0 and `length` count too.
    void AddEvent(float at, Action action);
    void ClearEvents();

    /// Puts the objects as they are at that time.
    void Sample(float at) const { Sample(at, {}, 1); }
    /// The same, but only `weight` of the way there from another pose.
    void Sample(float at, const Pose& from, float weight) const;
    Pose CapturePose() const;

    /// The events that play passes on its way, in order. Those at `from` itself count only with `includeStart`.
    std::vector<std::shared_ptr<ActionList>> EventsBetween(float from, float to, bool includeStart) const;

private:
    friend struct FieldType<Clip>;
    struct Event {
        float time;
        std::shared_ptr<ActionList> actions = std::make_shared<ActionList>();
    };

    std::vector<ClipTrack> tracks;
    std::vector<Event> events;
};

template <>
struct FieldType<Clip> {
    static void Read(const FieldReader& reader, Clip& clip);
    static void Copy(const Clip& from, Clip& to, const Remap& remap);
};

} // namespace Engine
