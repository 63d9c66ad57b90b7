#include "tools/stages/RouteFinder.h"

#include <bit>
#include <unordered_set>

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "game/play/snake/SnakeTrail.h"
#include "platform/base/text/Format.h"
#include "tools/stages/Forecast.h"
#include "tools/stages/Rehearsal.h"

using Engine::Vec2;

// A beam search over beats of a tenth of a second: at each, every candidate either taps or does not. It plans against a
// forecast, which holds only until the snake touches a trigger; so it keeps the plan up to there, and forecasts anew.
namespace {

constexpr int MOMENTS_A_BEAT = 2;
constexpr double BEAT = MOMENTS_A_BEAT * Forecast::FRAMES_A_MOMENT * Rehearsal::FRAME;
constexpr double LONGEST_ROUTE = 110;
constexpr int BEATS_BETWEEN_TAPS = 3;
/// A plan is trusted up to a trigger only if it lives for so many beats after it.
constexpr int BEATS_OF_LOOKAHEAD = 14;
/// From the middle of the head. Both leave room for the game to differ a little from the forecast.
constexpr float STEADY_MARGIN = 0.82f, MOVING_MARGIN = 1.f;
/// The head reaches 0.3 past its middle; aiming closer than that leaves room to spare.
constexpr float GOAL_REACH = 0.05f;
/// A tap is worth so much distance, which keeps routes calm.
constexpr float TAP_COST = 0.4f;

struct Candidate {
    Vec2 center;
    /// From the centre to the head, as a unit vector.
    Vec2 outward{0, -1};
    float sense = -1;
    uint64_t touched = 0;
    int tapCount = 0;
    int lastTapBeat = 0;
    /// The candidate of the beat before from which this one came.
    int parent = -1;
    /// The beat in which it touched a trigger, if it has.
    int triggerBeat = -1;
    float cost = 0;
};

/// How many steps the snake takes in each moment of a run.
std::vector<int> StepSchedule() {
    std::vector<int> steps(size_t((LONGEST_ROUTE + 1) / BEAT) * MOMENTS_A_BEAT);
    auto accrued = float(Rehearsal::FRAME) - SnakeTrail::BASE_STEP; // Showing the snake takes its first step.
    for (size_t frame = 0; frame < steps.size() * Forecast::FRAMES_A_MOMENT; ++frame)
        for (accrued += float(Rehearsal::FRAME); accrued >= SnakeTrail::BASE_STEP; accrued -= SnakeTrail::BASE_STEP)
            ++steps[frame / Forecast::FRAMES_A_MOMENT];
    ++steps[0];
    return steps;
}

class Search {
public:
    Search(int stage, size_t width) : stageId(stage), beamWidth(width) {}

    Route Run() {
        while (!Extend()) {
        }
        return route;
    }

private:
    Vec2 HeadOf(const Candidate& candidate) const { return candidate.center + candidate.outward * radius; }
    int NextGoal(const Candidate& candidate) const { return std::countr_one(candidate.touched); }
    bool IsDone(const Candidate& candidate) const { return (candidate.touched & foods) == foods; }

    /// Plans up to the next trigger or to the clear, and answers whether it was the clear.
    bool Extend() {
        Rehearsal rehearsal(stageId, 1, route);
        goals = Goal::AllOf(rehearsal);
        if (goals.size() > 63) throw std::runtime_error("it has more than 63 pickups and triggers");
        if (!rehearsal.RunFor(firstBeat * BEAT)) {
            if (rehearsal.isCleared()) return true;
            Fail("the snake dies just after a trigger", start);
        }
        for (size_t i = 0; i < goals.size(); ++i) {
            if (goals[i].kind == Goal::Kind::Food) foods |= uint64_t(1) << i;
            if (!goals[i].collider) start.touched |= uint64_t(1) << i;
        }
        const Forecast forecast(rehearsal, goals, LONGEST_ROUTE - firstBeat * BEAT);
        MeasureGoals(forecast);

        std::vector<std::vector<Candidate>> beats{{start}};
        for (int beat = firstBeat; size_t(beat - firstBeat + 1) * MOMENTS_A_BEAT <= forecast.moments.size(); ++beat) {
            std::vector<Candidate> next = Thinned(Successors(beats.back(), beat, forecast), beat);
            if (next.empty()) Fail("every way on is lethal", beats.back()[0]);
            beats.push_back(std::move(next));
            const Candidate& best = beats.back()[0];
            const bool triggered = best.triggerBeat >= 0;
            if (IsDone(best) || (triggered && beat >= best.triggerBeat + BEATS_OF_LOOKAHEAD)) {
                const bool done = !triggered;
                Keep(beats, triggered ? best.triggerBeat + 1 : beat + 1);
                return done;
            }
        }
        Fail("the time runs out", beats.back()[0]);
    }

    void MeasureGoals(const Forecast& forecast) {
        distances.assign(goals.size(), {});
        for (size_t i = 0; i < goals.size(); ++i)
            distances[i] = forecast.TravelDistances(goals[i].place, STEADY_MARGIN - 0.2f, 14, 90);
    }

    /// By goal: the length of the way on from it to the end. It is taken from where the goals are in that moment, or
    /// touching one that has been carried off would look like a step back.
    std::vector<float> Onward(const Forecast::Moment& moment) const {
        std::vector<float> onward(goals.size());
        for (int i = int(goals.size()) - 2; i >= 0; --i) {
            const Vec2 place = HasMoved(i, moment) ? moment.goals[i][0].from : goals[i].place;
            onward[i] = onward[i + 1] + DistanceTo(i + 1, place, moment) + 1;
        }
        return onward;
    }

    std::vector<Candidate> Successors(const std::vector<Candidate>& now, int beat, const Forecast& forecast) const {
        std::vector<Candidate> next;
        for (size_t i = 0; i < now.size(); ++i)
            for (const bool tap : {false, true}) {
                Candidate candidate = now[i];
                candidate.parent = int(i);
                if (tap) {
                    if (beat - candidate.lastTapBeat < BEATS_BETWEEN_TAPS) continue;
                    candidate.center += candidate.outward * (2 * radius);
                    candidate.outward = -candidate.outward;
                    candidate.sense = -candidate.sense;
                    candidate.lastTapBeat = beat;
                    ++candidate.tapCount;
                }
                next.push_back(candidate);
            }
        for (int part = 0; part < MOMENTS_A_BEAT; ++part) {
            const Forecast::Moment& moment = forecast.moments[(beat - firstBeat) * MOMENTS_A_BEAT + part];
            const float angle = stepAngle * float(schedule[beat * MOMENTS_A_BEAT + part]);
            const Vec2 turn(std::cos(angle), std::sin(angle));
            std::erase_if(next,
                          [&](Candidate& candidate) { return !Survives(candidate, turn, beat, moment, forecast); });
        }
        Rate(next, forecast.moments[(beat - firstBeat + 1) * MOMENTS_A_BEAT - 1]);
        return next;
    }

    /// Moves the candidate through one moment.
    bool Survives(Candidate& candidate, Vec2 turn, int beat, const Forecast::Moment& moment,
                  const Forecast& forecast) const {
        const Vec2 outward = candidate.outward;
        candidate.outward = outward * turn.x + Vec2(-outward.y, outward.x) * (turn.y * candidate.sense);
        const Vec2 head = HeadOf(candidate);
        if (forecast.clearance.Sample(head) < STEADY_MARGIN) return false;
        if (IsWithin(moment.hazards, head, MOVING_MARGIN)) return false;

        for (size_t i = NextGoal(candidate); i < goals.size(); ++i) {
            if (candidate.touched >> i & 1 || !IsWithin(moment.goals[i], head, GOAL_REACH)) continue;
            candidate.touched |= uint64_t(1) << i;
            if (goals[i].kind == Goal::Kind::Trigger && candidate.triggerBeat < 0) candidate.triggerBeat = beat;
        }
        return true;
    }

    static bool IsWithin(const std::vector<Capsule>& shape, Vec2 point, float reach) {
        return std::ranges::any_of(shape, [&](const Capsule& part) {
            const float far = part.radius + reach;
            const bool near =
                point.x > std::min(part.from.x, part.to.x) - far && point.x < std::max(part.from.x, part.to.x) + far &&
                point.y > std::min(part.from.y, part.to.y) - far && point.y < std::max(part.from.y, part.to.y) + far;
            return near && part.DistanceTo(point) < reach;
        });
    }

    void Rate(std::vector<Candidate>& candidates, const Forecast::Moment& moment) const {
        const std::vector<float> onward = Onward(moment);
        for (Candidate& candidate : candidates) {
            const int goal = NextGoal(candidate);
            candidate.cost = IsDone(candidate) ? -1000 : onward[goal] + DistanceTo(goal, HeadOf(candidate), moment);
            candidate.cost += TAP_COST * float(candidate.tapCount);
        }
    }

    bool HasMoved(int goal, const Forecast::Moment& moment) const {
        const std::vector<Capsule>& shape = moment.goals[goal];
        return shape.size() == 1 && shape[0].DistanceTo(goals[goal].place) > 0;
    }

    float DistanceTo(int goal, Vec2 from, const Forecast::Moment& moment) const {
        return HasMoved(goal, moment) ? moment.goals[goal][0].DistanceTo(from) : distances[goal].Sample(from);
    }

    /// The best first, without near twins. Those that lag are kept more sparsely: they matter where the way is to wait.
    std::vector<Candidate> Thinned(std::vector<Candidate> candidates, int beat) const {
        std::ranges::stable_sort(candidates, {}, &Candidate::cost);
        std::unordered_set<uint64_t> seen;
        std::vector<Candidate> kept;
        for (const Candidate& candidate : candidates) {
            if (kept.size() == beamWidth) break;
            const bool leads = kept.size() < beamWidth / 3;
            const Engine::Vec2i cell = glm::floor(HeadOf(candidate) / (leads ? 0.3f : 0.7f)) + 2048.f;
            const int heading = int((std::atan2(candidate.outward.y, candidate.outward.x) + 4) * (leads ? 4.f : 2.f));
            const int rested = beat - candidate.lastTapBeat >= BEATS_BETWEEN_TAPS - 1;
            uint64_t key = 0;
            for (int part :
                 {cell.x, cell.y, heading, NextGoal(candidate), rested * 4 + (candidate.sense > 0) * 2 + leads})
                key = key << 12 | uint64_t(part);
            if (seen.insert(key).second) kept.push_back(candidate);
        }
        return kept;
    }

    /// Adds the best candidate's taps before `endBeat` to the route, and goes on from there.
    void Keep(const std::vector<std::vector<Candidate>>& beats, int endBeat) {
        std::vector<double> taps;
        for (int i = int(beats.size()) - 1, index = 0; i > 0; index = beats[i--][index].parent) {
            const Candidate& candidate = beats[i][index];
            const int beat = firstBeat + i - 1;
            if (beat + 1 == endBeat) start = candidate;
            if (beat < endBeat && beat > 0 && candidate.lastTapBeat == beat) taps.push_back(beat * BEAT);
        }
        route.taps.insert(route.taps.end(), taps.rbegin(), taps.rend());
        start.triggerBeat = -1;
        firstBeat = endBeat;
    }

    [[noreturn]] void Fail(const std::string& reason, const Candidate& best) const {
        const size_t goal = std::min<size_t>(NextGoal(best), goals.size() - 1);
        throw std::runtime_error(Engine::FormatInvariant("no route: {0} near {1:0.0}, on the way to {2:0.0}", reason,
                                                         HeadOf(best), goals[goal].place));
    }

    const float radius = GameSettings::instance().snakeRotateRadius * SnakeTrail::STAGE_SCALE * Constants::UPP;
    const float stepAngle =
        GameSettings::instance().snakeBaseSpeed / GameSettings::instance().snakeRotateRadius * SnakeTrail::BASE_STEP;
    const std::vector<int> schedule = StepSchedule();
    int stageId;
    size_t beamWidth;

    Route route;
    Candidate start;
    int firstBeat = 0;

    std::vector<Goal> goals;
    uint64_t foods = 0;
    /// By goal: the way to it from anywhere.
    std::vector<DistanceGrid> distances;
};

} // namespace

Route RouteFinder::Find(int stageId) {
    try {
        return Search(stageId, 900).Run();
    } catch (const std::runtime_error&) {
        return Search(stageId, 7000).Run();
    }
}
