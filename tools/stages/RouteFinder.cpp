#include "tools/stages/RouteFinder.h"

#include <bit>
#include <optional>
#include <unordered_set>

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "game/play/snake/SnakeTrail.h"
#include "platform/base/text/Format.h"
#include "tools/stages/Fairness.h"
#include "tools/stages/Forecast.h"
#include "tools/stages/Rehearsal.h"

using Engine::Vec2;

// A beam search over beats of a tenth of a second: at each, every candidate either taps or does not. It plans against a
// forecast, which holds only until the snake touches a trigger; so it keeps the plan up to there, and forecasts anew.
namespace {

constexpr int MOMENTS_A_BEAT = 2;
constexpr double BEAT = MOMENTS_A_BEAT * Forecast::FRAMES_A_MOMENT * Rehearsal::FRAME;
constexpr double LONGEST_ROUTE = 110;
/// A player who taps late may take much longer, though not as long as a run may last.
constexpr double LONGEST_LATE_ROUTE = Fairness::LONGEST_RUN - 5;
constexpr int BEATS_BETWEEN_TAPS = 3;
/// A plan is trusted up to a trigger only if it lives for so many beats after it.
constexpr int BEATS_OF_LOOKAHEAD = 14;
/// A player who has touched nothing new for so long takes care until the next touch: taps on time, and looks further.
constexpr double PATIENCE = 6;
/// A player who taps late looks so far ahead.
constexpr double LATE_FORESIGHT = 20;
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
    /// The beat of its first tap since the plan began, if it has tapped.
    int firstTapBeat = -1;
    /// The candidate of the beat before from which this one came.
    int parent = -1;
    /// The beat in which it touched a trigger, if it has.
    int triggerBeat = -1;
    float cost = 0;
};

/// How many steps the snake takes in each moment of a run.
std::vector<int> StepSchedule() {
    std::vector<int> steps(size_t((LONGEST_LATE_ROUTE + 1) / BEAT) * MOMENTS_A_BEAT);
    auto accrued = float(Rehearsal::FRAME) - SnakeTrail::BASE_STEP; // Showing the snake takes its first step.
    for (size_t frame = 0; frame < steps.size() * Forecast::FRAMES_A_MOMENT; ++frame)
        for (accrued += float(Rehearsal::FRAME); accrued >= SnakeTrail::BASE_STEP; accrued -= SnakeTrail::BASE_STEP)
            ++steps[frame / Forecast::FRAMES_A_MOMENT];
    ++steps[0];
    return steps;
}

class Search {
public:
    /// With `lateBeats`, each tap lands so many beats after the moment that the plan chose for it, and the plan is
    /// made again from where the snake then is.
    Search(int stage, size_t width, int lateBeats = 0) : stageId(stage), beamWidth(width), lateBeats(lateBeats) {}

    Route Run() {
        // Where a late tap leaves no way on, the player goes back to the last tap that was late, makes it on time and
        // takes care until the next touch.
        struct Snapshot {
            Route route;
            Candidate start;
            int firstBeat;
            int lastTouchBeat;
            bool late = false;
        };
        std::vector<Snapshot> history;
        for (;;) {
            Snapshot now{route, start, firstBeat, lastTouchBeat};
            try {
                if (Extend()) return route;
                if (start.touched != now.start.touched) {
                    lastTouchBeat = firstBeat;
                    careful = false;
                }
                now.late = wasLate;
                history.push_back(std::move(now));
            } catch (const std::runtime_error&) {
                while (!history.empty() && !history.back().late) history.pop_back();
                if (history.empty()) throw;
                route = history.back().route;
                start = history.back().start;
                firstBeat = history.back().firstBeat;
                lastTouchBeat = history.back().lastTouchBeat;
                careful = true;
                history.pop_back();
            }
        }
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
        const double timeLeft = (lateBeats > 0 ? LONGEST_LATE_ROUTE : LONGEST_ROUTE) - firstBeat * BEAT;
        // A player who takes care looks as far ahead as the solver.
        const bool foreseesAll = lateBeats == 0 || timeLeft <= LATE_FORESIGHT || IsCareful(firstBeat);
        const Forecast forecast(rehearsal, goals, foreseesAll ? timeLeft : LATE_FORESIGHT);
        MeasureGoals(forecast);

        std::vector<std::vector<Candidate>> beats{{start}};
        wasLate = false;
        for (int beat = firstBeat; size_t(beat - firstBeat + 1) * MOMENTS_A_BEAT <= forecast.moments.size(); ++beat) {
            std::vector<Candidate> next = Thinned(Successors(beats.back(), beat, forecast), beat);
            if (next.empty()) Fail("every way on is lethal", beats.back()[0]);
            beats.push_back(std::move(next));
            const Candidate& best = beats.back()[0];
            const bool triggered = best.triggerBeat >= 0;
            // A late player trusts the plan up to its first tap once it leads on to the next thing to touch.
            const bool tapSettled = lateBeats > 0 && best.firstTapBeat >= 0 && NextGoal(best) > NextGoal(start) &&
                                    beat >= best.firstTapBeat + lateBeats + BEATS_OF_LOOKAHEAD;
            if (IsDone(best) || (triggered && beat >= best.triggerBeat + BEATS_OF_LOOKAHEAD) || tapSettled) {
                const int endBeat = triggered ? best.triggerBeat + 1 : beat + 1;
                if (lateBeats > 0 && KeepFirstTapLate(beats, endBeat, forecast)) return false;
                Keep(beats, endBeat);
                return !triggered && IsDone(best);
            }
        }
        if (foreseesAll) Fail("the time runs out", beats.back()[0]);
        // Nothing to do yet as far as the player can see: wait on.
        if (!KeepFirstTapLate(beats, firstBeat + int(beats.size()) - 1, forecast))
            Keep(beats, firstBeat + int(beats.size()) - 1);
        return false;
    }

    void MeasureGoals(const Forecast& forecast) {
        distances.assign(goals.size(), {});
        // Those before the next have all been touched.
        for (size_t i = NextGoal(start); i < goals.size(); ++i)
            distances[i] = forecast.TravelDistances(goals[i].place, STEADY_MARGIN - 0.2f, 14, 90);
    }

    /// By goal: the length of the way on from it to the end. It is taken from where the goals are in that moment, or
    /// touching one that has been carried off would look like a step back.
    std::vector<float> Onward(const Forecast::Moment& moment) const {
        std::vector<float> onward(goals.size());
        for (int i = int(goals.size()) - 2; i >= NextGoal(start); --i) {
            const Vec2 place = HasMoved(i, moment) ? moment.goals[i][0].from : goals[i].place;
            onward[i] = onward[i + 1] + DistanceTo(i + 1, place, moment) + 1;
        }
        return onward;
    }

    std::vector<Candidate> Successors(const std::vector<Candidate>& now, int beat, const Forecast& forecast) const {
        std::vector<Candidate> next;
        for (size_t i = 0; i < now.size(); ++i)
            for (const bool tap : {false, true})
                if (std::optional<Candidate> candidate = Step(now[i], tap, beat, forecast)) {
                    candidate->parent = int(i);
                    next.push_back(*candidate);
                }
        Rate(next, forecast.moments[(beat - firstBeat + 1) * MOMENTS_A_BEAT - 1]);
        return next;
    }

    /// The candidate at the end of a beat in which it taps or not; none if it may not tap yet, or dies.
    std::optional<Candidate> Step(Candidate candidate, bool tap, int beat, const Forecast& forecast) const {
        if (tap) {
            if (beat - candidate.lastTapBeat < BEATS_BETWEEN_TAPS) return std::nullopt;
            candidate.center += candidate.outward * (2 * radius);
            candidate.outward = -candidate.outward;
            candidate.sense = -candidate.sense;
            candidate.lastTapBeat = beat;
            if (candidate.firstTapBeat < 0) candidate.firstTapBeat = beat;
            ++candidate.tapCount;
        }
        for (int part = 0; part < MOMENTS_A_BEAT; ++part) {
            const Forecast::Moment& moment = forecast.moments[(beat - firstBeat) * MOMENTS_A_BEAT + part];
            const float angle = stepAngle * float(schedule[beat * MOMENTS_A_BEAT + part]);
            const Vec2 turn(std::cos(angle), std::sin(angle));
            if (!Survives(candidate, turn, beat, moment, forecast)) return std::nullopt;
        }
        return candidate;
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
        start.triggerBeat = start.firstTapBeat = -1;
        firstBeat = endBeat;
    }

    /// Keeps the best candidate's way up to its first tap before `endBeat`, and that tap as late as it can land without
    /// killing the snake, but at most `lateBeats`, and on time while the player takes care. Answers false when there is
    /// no such tap.
    bool KeepFirstTapLate(const std::vector<std::vector<Candidate>>& beats, int endBeat, const Forecast& forecast) {
        std::vector<Candidate> way(beats.size());
        for (int i = int(beats.size()) - 1, index = 0; i >= 0; index = beats[i--][index].parent)
            way[i] = beats[i][index];
        // way[i] is the candidate at the start of beat firstBeat + i.
        int tapBeat = -1;
        for (int i = 1; i < int(way.size()) && firstBeat + i - 1 < endBeat && tapBeat < 0; ++i)
            if (const int beat = firstBeat + i - 1; beat > 0 && way[i].lastTapBeat == beat) tapBeat = beat;
        if (tapBeat < 0) return false;

        const int lastBeat = firstBeat + int(forecast.moments.size()) / MOMENTS_A_BEAT - 1;
        for (int late = IsCareful(tapBeat) ? 0 : std::min(lateBeats, lastBeat - tapBeat); late >= 0; --late) {
            std::optional<Candidate> candidate = way[tapBeat - firstBeat];
            int beat = tapBeat;
            for (;; ++beat) {
                candidate = Step(*candidate, beat == tapBeat + late, beat, forecast);
                // What the forecast shows after a trigger is not to be trusted: plan again from there.
                if (!candidate || beat == tapBeat + late || candidate->triggerBeat >= 0) break;
            }
            if (!candidate) continue;
            if (candidate->lastTapBeat == beat) route.taps.push_back(beat * BEAT);
            start = *candidate;
            start.triggerBeat = start.firstTapBeat = -1;
            firstBeat = beat + 1;
            wasLate = late > 0;
            return true;
        }
        return false;
    }

    bool IsCareful(int beat) const { return careful || (beat - lastTouchBeat) * BEAT > PATIENCE; }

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
    int lateBeats;
    bool wasLate = false;
    int lastTouchBeat = 0;
    bool careful = false;

    Route route;
    Candidate start;
    int firstBeat = 0;

    std::vector<Goal> goals;
    uint64_t foods = 0;
    /// By goal: the way to it from anywhere.
    std::vector<DistanceGrid> distances;
};

} // namespace

Route RouteFinder::Find(int stageId, double lateness) {
    const auto lateBeats = int(std::lround(lateness / BEAT));
    try {
        return Search(stageId, 900, lateBeats).Run();
    } catch (const std::runtime_error&) {
        return Search(stageId, 7000, lateBeats).Run();
    }
}
