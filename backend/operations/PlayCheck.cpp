#include "backend/operations/PlayCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "backend/wire/Refusal.h"

namespace Backend {
namespace {

using Event = PlayEvidence::Event;

/// Clocks that tick at slightly different rates, and the frame in which a run begins.
constexpr double CLOCK_RATE_MARGIN = 0.01;
/// Rounding of logged positions, and the last step taken before an event is logged.
constexpr float POSITION_MARGIN = 2;
/// Rounding of logged times, and a frame's worth of a timer that is counted down before it is tested.
constexpr double SPACING_MARGIN = 0.02;
/// Between any two events: the rounding of their times, the step or two by which the head may run ahead of the play
/// time, and the step that the snake takes as it appears.
constexpr double PAIR_TIME_MARGIN = 0.06;
/// A stage's shortest clear is a straight line at top speed. The snake takes one step as it appears, before the play
/// time runs, and a frame counts at most a third of a second; the rest is rounding.
constexpr double CLEAR_MARGIN = 0.4;

struct Point {
    float x = 0, y = 0;
};

float Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double Seconds(const Event& event) {
    return event.time / 100.0;
}

/// In pixels. Spawns are logged in world units, whose hundredths are pixels.
Point PlaceOf(const Event& event) {
    const float scale = event.type >= PlayEvidence::SPAWN_FOOD && event.type <= PlayEvidence::SPAWN_OBSTACLE ? 1 : 100;
    return {event.x / scale, event.y / scale};
}

bool IsTurn(const Event& event) {
    return event.type == PlayEvidence::TURN_LEFT || event.type == PlayEvidence::TURN_RIGHT;
}

/// Events logged where the head is.
bool IsAtHead(const Event& event) {
    return (event.type >= PlayEvidence::HIT_FOOD && event.type <= PlayEvidence::HIT_OBSTACLE) ||
           event.type == PlayEvidence::DEAD || event.type == PlayEvidence::CLEAR;
}

bool IsPickupSpawn(const Event& event) {
    return event.type >= PlayEvidence::SPAWN_FOOD && event.type <= PlayEvidence::SPAWN_MAGNET;
}

void CheckLength(const PlayEvidence& evidence, const RunFacts& run) {
    if (evidence.events.empty()) return;
    // The server's clock drops the fractions of a second at both ends, so the run may have lasted a second more.
    const double longest = (run.serverSeconds + 1) * (1 + CLOCK_RATE_MARGIN) + run.latitude;
    Require(Seconds(evidence.events.back()) <= longest, Code::MALFORMED, "the play log is longer than the run");
}

/// Where the head was, or within `leeway` of which, at a time.
struct Sighting {
    Point place;
    float leeway = 0;
    double time = 0;
};

/// A tap moves the snake onto the circle that touches its own where the head is, and the turn is logged at the new
/// circle's centre: the head lies on both circles, halfway between the centres. Centres too far apart for that are
/// refused; ones too close, which no snake logs, leave the head anywhere on the lens that the two circles share.
Sighting HeadAtTurn(Point before, Point centre, float turnRadius, double time) {
    const float apart = Distance(before, centre);
    Require(apart <= 2 * (turnRadius + POSITION_MARGIN), Code::MALFORMED, "the play log turns off the snake's circle");
    return {{(before.x + centre.x) / 2, (before.y + centre.y) / 2},
            std::sqrt(std::max(0.f, turnRadius * turnRadius - apart * apart / 4)),
            time};
}

/// The least ground that the head covers from one sighting to the other, by way of `through` if there is one: a place
/// that it touches from within `reach`.
float Ground(const Sighting& from, const Sighting& to, std::optional<Point> through = {}, float reach = 0) {
    const float way = through ? Distance(from.place, *through) + Distance(*through, to.place) - 2 * reach
                              : Distance(from.place, to.place);
    return std::max(0.f, way - from.leeway - to.leeway);
}

/// How much farther than its top speed goes the head may seem to go, for the rounding of times and places and the steps
/// by which it runs ahead of the play time. That is the same over any stretch of a log however many events lie in it,
/// so a log cannot gain it again with each event.
float Slack(float topSpeed) {
    return float(topSpeed * PAIR_TIME_MARGIN) + 2 * POSITION_MARGIN;
}

bool Reachable(const Sighting& from, const Sighting& to, float topSpeed, std::optional<Point> through = {},
               float reach = 0) {
    return Ground(from, to, through, reach) <= topSpeed * (to.time - from.time) + Slack(topSpeed);
}

/// From any event at the head to any later one, the head covers no more ground than its top speed allows. The snake
/// starts circling the middle, and after a continue it circles the start again, or a checkpoint that it has touched.
void CheckSpeed(const PlayEvidence& evidence, float turnRadius, float topSpeed,
                std::span<const PlayLimits::Checkpoint> checkpoints) {
    Sighting last{{}, turnRadius, 0};
    std::vector<Point> respawns{{}};
    std::vector<bool> touched(checkpoints.size());
    // That of the circle that the head runs on, unless a death has left it open which.
    std::optional<Point> centre = Point{};
    bool died = false;
    // The ground covered from event to event since the start or the last continue, less what top speed covers in the
    // time: now, and at its least at any sighting before. The difference is the most that the head has gained on its
    // top speed over any stretch of the log.
    double ahead = 0, leastAhead = 0;
    for (const Event& event : evidence.events) {
        if (!IsTurn(event) && !IsAtHead(event)) continue;
        const Sighting now = !IsTurn(event) ? Sighting{PlaceOf(event), 0, Seconds(event)}
                             : centre       ? HeadAtTurn(*centre, PlaceOf(event), turnRadius, Seconds(event))
                                            : Sighting{PlaceOf(event), turnRadius, Seconds(event)};
        std::optional<Sighting> from;
        if (!died) from = last;
        for (size_t i = 0; died && !from && i < respawns.size(); ++i)
            if (const Sighting respawn{respawns[i], turnRadius, last.time}; Reachable(respawn, now, topSpeed))
                from = respawn;
        Require(from.has_value(), Code::MALFORMED, "the play log moves faster than the snake");
        if (died) ahead = leastAhead = 0;
        ahead += Ground(*from, now) - topSpeed * (now.time - from->time);
        Require(ahead - leastAhead <= Slack(topSpeed), Code::MALFORMED, "the play log moves faster than the snake");
        leastAhead = std::min(leastAhead, ahead);
        for (size_t i = 0; i < checkpoints.size(); ++i) {
            const Point place{checkpoints[i].at[0], checkpoints[i].at[1]};
            if (touched[i] || !Reachable(*from, now, topSpeed, place, checkpoints[i].reach)) continue;
            touched[i] = true;
            respawns.push_back(place);
        }
        last = now;
        died = event.type == PlayEvidence::DEAD;
        if (IsTurn(event)) centre = PlaceOf(event);
        if (died) centre.reset();
    }
}

/// A death ends the run unless a continue was bought for it; only the log's last event may be a death that was not.
void CheckDeaths(const PlayEvidence& evidence, int continues) {
    const auto deaths = std::ranges::count(evidence.events, PlayEvidence::DEAD, &Event::type);
    const bool endsInDeath = !evidence.events.empty() && evidence.events.back().type == PlayEvidence::DEAD;
    Require(deaths - int(endsInDeath) <= continues, Code::MALFORMED, "the play log goes on after a death");
}

/// The foods and items placed and not yet eaten, by kind and by square of the arena, so that finding what a hit ate
/// looks only near it. The squares are as wide as the reach, so whatever is in reach lies in the nine around the hit.
class Larder {
public:
    explicit Larder(float reach) : reach(reach) {}

    void Place(int type, Point place) { shelves[Key(type, Cell(place.x), Cell(place.y))].push_back(place); }

    /// Takes a piece of that kind in reach of `head`, if there is one.
    bool Take(int type, Point head) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const auto shelf = shelves.find(Key(type, Cell(head.x) + dx, Cell(head.y) + dy));
                if (shelf == shelves.end()) continue;
                std::vector<Point>& pieces = shelf->second;
                for (Point& piece : pieces) {
                    // A log can crowd a spot with pieces just out of reach; honest ones never come near this.
                    Require(++looked <= MOST_LOOKS, Code::MALFORMED, "the play log is too crowded to be believed");
                    if (Distance(piece, head) > reach) continue;
                    piece = pieces.back();
                    pieces.pop_back();
                    return true;
                }
            }
        return false;
    }

private:
    static constexpr int64_t MOST_LOOKS = 10'000'000;

    int64_t Cell(float coordinate) const { return int64_t(std::floor(coordinate / reach)); }
    static int64_t Key(int type, int64_t x, int64_t y) { return ((x & 0xFFFFFF) << 32) | ((y & 0xFFFFFF) << 8) | type; }

    float reach;
    std::unordered_map<int64_t, std::vector<Point>> shelves;
    int64_t looked = 0;
};

void CheckEndless(const PlayEvidence& evidence, const PlayLimits::Endless& limits) {
    Larder larder(limits.reach + POSITION_MARGIN);
    std::optional<double> lastSpawn;
    for (const Event& event : evidence.events) {
        const Point place = PlaceOf(event);
        const float fromMiddle = Distance(place, {});
        if (IsTurn(event))
            Require(fromMiddle <= limits.arenaRadius + limits.turnRadius + POSITION_MARGIN, Code::MALFORMED,
                    "the play log leaves the arena");
        if (IsAtHead(event) || IsPickupSpawn(event))
            Require(fromMiddle <= limits.arenaRadius + POSITION_MARGIN, Code::MALFORMED,
                    "the play log leaves the arena");

        if (IsPickupSpawn(event)) {
            Require(!lastSpawn || Seconds(event) - *lastSpawn >= limits.spawnSpacing - SPACING_MARGIN, Code::MALFORMED,
                    "the play log places food faster than the game");
            lastSpawn = Seconds(event);
            larder.Place(int(event.type), place);
        }
        // Whatever is eaten was placed before, and is eaten once.
        if (event.type >= PlayEvidence::HIT_FOOD && event.type <= PlayEvidence::HIT_MAGNET)
            Require(larder.Take(int(event.type) + 10, place), Code::MALFORMED,
                    "the play log eats food that was never placed");
    }
    CheckDeaths(evidence, 0);
    CheckSpeed(evidence, limits.turnRadius, limits.topSpeed, {});
}

/// Whether the head at `head` can take the pickup from `reach` of it.
bool CanTake(const PlayLimits::Pickup& pickup, Point head, float reach) {
    return std::abs(Distance(head, {pickup.at[0], pickup.at[1]}) - pickup.orbit) <= reach + POSITION_MARGIN;
}

/// Pairs each meal of a stage with a food that the head could have eaten there, and no food with two meals. A meal
/// whose foods are all taken may take one from an earlier meal that can eat another instead. Big food and the magnet
/// let the head eat from farther off once it has taken one where the stage has it, until it dies: a continue brings
/// the stage back as it was, less the food eaten.
class Meals {
public:
    Meals(const PlayEvidence& evidence, const PlayLimits::Stage& stage) : eaters(stage.foods.size(), NONE) {
        bool big = false, pulling = false;
        for (const Event& event : evidence.events) {
            const Point place = PlaceOf(event);
            if (event.type == PlayEvidence::DEAD) big = pulling = false;
            if (event.type == PlayEvidence::CLEAR) cleared = cleared.value_or(choices.size());
            if (event.type == PlayEvidence::HIT_SCALE) big = TakeItem(stage.bigFoods, place);
            if (event.type == PlayEvidence::HIT_MAGNET) pulling = TakeItem(stage.magnets, place);
            if (event.type != PlayEvidence::HIT_FOOD) continue;
            std::vector<size_t>& edible = choices.emplace_back();
            for (size_t food = 0; food < stage.foods.size(); ++food) {
                const PlayLimits::Pickup& pickup = stage.foods[food];
                const float reach = std::max({pickup.reach, big ? pickup.bigReach : 0, pulling ? pickup.pullReach : 0});
                if (CanTake(pickup, place, reach)) edible.push_back(food);
            }
        }
    }

    /// Whether every meal has a food of its own.
    bool AllMatch() {
        for (size_t meal = 0; meal < choices.size(); ++meal) {
            tried.assign(eaters.size(), false);
            if (!Seat(meal)) return false;
        }
        return true;
    }

    /// Before the clear, if there is one.
    size_t beforeClear() const { return cleared.value_or(choices.size()); }

private:
    static constexpr size_t NONE = SIZE_MAX;

    /// Answers true when one of the `items` can be taken at `head`, and throws `Refusal` otherwise.
    static bool TakeItem(const std::vector<PlayLimits::Pickup>& items, Point head) {
        Require(
            std::ranges::any_of(items, [&](const PlayLimits::Pickup& item) { return CanTake(item, head, item.reach); }),
            Code::MALFORMED, "the play log takes an item where the stage has none");
        return true;
    }

    bool Seat(size_t meal) {
        for (size_t food : choices[meal]) {
            if (tried[food]) continue;
            tried[food] = true;
            if (eaters[food] == NONE || Seat(eaters[food])) {
                eaters[food] = meal;
                return true;
            }
        }
        return false;
    }

    /// By meal, the foods that it could be; by food, the meal that eats it.
    std::vector<std::vector<size_t>> choices;
    std::vector<size_t> eaters;
    std::vector<bool> tried;
    std::optional<size_t> cleared;
};

/// Each meal eats a food of the stage where it can be eaten, each food once, and a clear comes once all are eaten.
/// Between two meals the head goes from one food to the other, which the speed holds to the time between them.
void CheckStageFood(const PlayEvidence& evidence, const PlayLimits::Stage& stage) {
    Meals meals(evidence, stage);
    Require(meals.AllMatch(), Code::MALFORMED, "the play log eats food where the stage has none");
    if (evidence.clearTime)
        Require(meals.beforeClear() == stage.foods.size(), Code::MALFORMED,
                "the play log clears the stage before all of its food is eaten");
}

void CheckStage(const PlayEvidence& evidence, const PlayLimits::Snake& snake, const PlayLimits::Stage& stage,
                const RunFacts& run) {
    const float margin = snake.turnRadius + POSITION_MARGIN;
    for (const Event& event : evidence.events) {
        if (!IsTurn(event) && !IsAtHead(event)) continue;
        const Point place = PlaceOf(event);
        Require(place.x >= stage.extent[0] - margin && place.y >= stage.extent[1] - margin &&
                    place.x <= stage.extent[2] + margin && place.y <= stage.extent[3] + margin,
                Code::MALFORMED, "the play log leaves the stage");
    }
    Require(evidence.food <= stage.food, Code::MALFORMED, "the play log eats more food than the stage holds");
    if (evidence.clearTime)
        Require(*evidence.clearTime / 1000.0 >= stage.shortestClear - CLEAR_MARGIN, Code::MALFORMED,
                "the play log clears the stage sooner than the snake can");
    CheckDeaths(evidence, run.continues);
    CheckSpeed(evidence, snake.turnRadius, snake.topSpeed, stage.checkpoints);
    CheckStageFood(evidence, stage);
}

} // namespace

void CheckPlay(const PlayEvidence& evidence, const PlayLimits& limits, const RunFacts& run) {
    CheckLength(evidence, run);
    if (run.stage == 0) return CheckEndless(evidence, limits.endless);
    const PlayLimits::Stage* stage = limits.StageOf(run.stage);
    Require(stage != nullptr, Code::UNKNOWN, "no such stage");
    CheckStage(evidence, limits.stageSnake, *stage, run);
}

} // namespace Backend
