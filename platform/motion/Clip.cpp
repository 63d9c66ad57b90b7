/*
 * Turns a time into values for the animated objects and a stretch of time into the events it
 * passes, and reads and copies clips. `Sample` folds a time that counts on through repeats back
 * into the clip's length, while `EventsBetween` lays the events out along the unfolded time. A
 * pose and the tracks go by the same index, so a pose fits only the clip that captured it.
 */
#include "platform/motion/Clip.h"

#include <map>

namespace Engine {

void Clip::AddEvent(float at, Action action) {
    events.emplace_back(Event{at}).actions->Add(std::move(action));
}

void Clip::ClearEvents() {
    // Emptied as well as dropped, for those that are already due in this frame.
    for (const Event& event : std::exchange(events, {})) event.actions->Clear();
}

void Clip::Sample(float at, const Pose& from, float weight) const {
    if (wrap == ClipWrap::Loop && length > 0) at = Repeat(at, length);
    // Folds the way back onto the way out: with length 2, a time of 3 gives 2 - |3 - 2| = 1.
    if (wrap == ClipWrap::PingPong && length > 0) at = length - std::abs(Repeat(at, 2 * length) - length);
    at = std::min(at, length);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Vec4 value = tracks[i].ValueAt(at);
        // A track that does not blend takes its new value at once, whatever the weight, and an
        // empty pose turns blending off.
        tracks[i].Apply(weight < 1 && i < from.size() && tracks[i].blends() ? Lerp(from[i], value, weight) : value);
    }
}

Clip::Pose Clip::CapturePose() const {
    Pose pose;
    for (const ClipTrack& track : tracks) pose.push_back(track.current());
    return pose;
}

std::vector<std::shared_ptr<ActionList>> Clip::EventsBetween(float from, float to, bool includeStart) const {
    const bool cyclic = repeats() && length > 0;
    const double period = wrap == ClipWrap::PingPong ? 2.0 * length : length;
    const float earliest = std::min(from, to);
    const float latest = std::max(from, to);
    // One cycle early, since an event at the end of a cycle lies where the next begins. In a loop
    // of 2, going back from 5 to 4 starts at cycle 2, but the event at 2 is met at 4 as part of
    // cycle 1.
    const int firstCycle = cyclic ? FloorToInt(earliest / period) - 1 : 0;
    const int lastCycle = cyclic ? FloorToInt(latest / period) : 0;

    // Distance from `from` gives the order of play in both directions; entries at equal distance
    // keep the order in which they were considered.
    std::multimap<double, std::shared_ptr<ActionList>> byDistance;
    const auto consider = [&](const Event& event, double at) {
        // An event at `from` counts only at a start, and only by its own time: in a loop of 2, the
        // event at 2 also falls on 0 in cycle -1, yet is not due when play starts at 0.
        const bool passed = at == from ? includeStart && event.time == from : at >= earliest && at <= latest;
        if (passed) byDistance.emplace(std::abs(at - from), event.actions);
    };
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const Event& event : events) {
            consider(event, cycle * period + event.time);
            // The way back meets an event again: with length 2, one at 0.5 is met at 0.5 and 3.5.
            // The two ends are turning points, which would otherwise count twice.
            if (wrap == ClipWrap::PingPong && event.time > 0 && event.time < length)
                consider(event, (cycle + 1) * period - event.time);
        }

    std::vector<std::shared_ptr<ActionList>> due;
    for (const auto& entry : byDistance) due.push_back(entry.second);
    return due;
}

void FieldType<Clip>::Read(const FieldReader& reader, Clip& clip) {
    std::optional<float> length;
    for (const std::string& key : reader.Keys()) {
        const FieldReader value = reader[key];
        if (key == "name") {
            clip.name = value.AsText();
        } else if (key == "wrap") {
            FieldType<ClipWrap>::Read(value, clip.wrap);
        } else if (key == "length") {
            length = float(value.AsNumber());
            if (*length < 0) value.Fail("a length cannot be negative");
        } else if (key == "events") {
            for (const FieldReader& item : value.Items()) {
                const std::vector<FieldReader> parts = item.Items();
                if (parts.size() != 2) item.Fail("expected [time, action]");
                const Clip::Event& event = clip.events.emplace_back(Clip::Event{float(parts[0].AsNumber())});
                FieldType<ActionList>::Read(parts[1], *event.actions);
                clip.length = std::max(clip.length, event.time);
            }
        } else {
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ClipTrack::Read(key, value)).length());
        }
    }
    // Checked after the loop, because "length" may come before the tracks. With the last key at 2,
    // a length of 3 is kept, none gives 2, and 1 fails.
    if (length && *length < clip.length) reader.Fail("a key or an event lies beyond the clip's length");
    clip.length = length.value_or(clip.length);
    if (clip.name.empty()) clip.name = "default";
}

void FieldType<Clip>::Copy(const Clip& from, Clip& to, const Remap& remap) {
    to = from;
    to.time = 0;
    for (ClipTrack& track : to.tracks) track = track.Remapped(remap);
    for (Clip::Event& event : to.events) {
        // The assignment above shared the action lists, so each event gets a list of its own;
        // otherwise `ClearEvents` on one clip would empty the other's.
        const auto original = std::exchange(event.actions, std::make_shared<ActionList>());
        FieldType<ActionList>::Copy(*original, *event.actions, remap);
    }
}

} // namespace Engine
