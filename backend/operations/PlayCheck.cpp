#include "backend/operations/PlayCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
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
/// Of what the game computes in single precision and logs in hundredths of a pixel.
constexpr float FINE_MARGIN = 0.1f;
/// A spawn is logged to the whole pixel.
constexpr float SPAWN_ROUNDING = 0.5f;
/// A logged time is rounded to the hundredth.
constexpr double STAMP_MARGIN = 0.005;
/// The steps that the frames at either end of a stretch may add or take away, and the floats that add them up.
constexpr double STEP_LEEWAY = 2;
constexpr double STEP_RATE_MARGIN = 1e-3;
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

/// A tap moves the snake onto the circle that touches its own where the head is, two turn radii on, and the turn is
/// logged at the new circle's centre: the head is where the two circles meet, halfway between the centres. None when
/// the centres lie any other distance apart, which no snake logs.
std::optional<Sighting> HeadAtTurn(Point before, Point centre, float turnRadius, double time) {
    if (std::abs(Distance(before, centre) - 2 * turnRadius) > 2 * FINE_MARGIN) return std::nullopt;
    return Sighting{{(before.x + centre.x) / 2, (before.y + centre.y) / 2}, 0, time};
}

/// Of the shortest way by way of a checkpoint, which is reckoned a little short rather than a little long.
constexpr double THROUGH_PRECISION = 0.25;

/// The least ground that the head covers from one sighting to the other, passing within `reach` of `through` if there
/// is one.
float Ground(const Sighting& from, const Sighting& to, std::optional<Point> through = {}, float reach = 0) {
    const float way = through ? float(LeastWayThrough({from.place.x, from.place.y}, {to.place.x, to.place.y},
                                                      {through->x, through->y}, reach, THROUGH_PRECISION))
                              : Distance(from.place, to.place);
    return std::max(0.f, way - from.leeway - to.leeway);
}

/// Never more than that ground by way of a checkpoint: the way to its middle and on, less its reach at either end. It
/// is cheap, and leaves the shortest way to be found only for the legs that it does not rule out.
double RoughGround(const Sighting& from, const Sighting& to, Point through, float reach) {
    const double way = std::hypot(double(from.place.x) - through.x, double(from.place.y) - through.y) +
                       std::hypot(double(to.place.x) - through.x, double(to.place.y) - through.y) - 2.0 * reach;
    return std::max(0.0, way - from.leeway - to.leeway);
}

/// How much farther than its top speed goes the head may seem to go, for the rounding of times and places and the steps
/// by which it runs ahead of the play time. That is the same over any stretch of a log however many events lie in it,
/// so a log cannot gain it again with each event.
float Slack(float topSpeed) {
    return float(topSpeed * PAIR_TIME_MARGIN) + 2 * POSITION_MARGIN;
}

bool Reachable(const Sighting& from, const Sighting& to, float topSpeed, std::optional<Point> through = {},
               float reach = 0) {
    const double most = topSpeed * (to.time - from.time) + Slack(topSpeed);
    if (through && RoughGround(from, to, *through, reach) > most) return false;
    return Ground(from, to, through, reach) <= most;
}

/// From any event at the head to any later one, the head covers no more ground than its top speed allows. The snake
/// starts circling the middle, and after a continue it circles the start again, or a checkpoint that it has touched.
void CheckSpeed(const PlayEvidence& evidence, float turnRadius, float topSpeed,
                std::span<const PlayLimits::Checkpoint> checkpoints) {
    Sighting last{{}, turnRadius, 0};
    std::vector<Point> respawns{{}};
    std::vector<bool> touched(checkpoints.size());
    // Of the circles that the head may be running on: the last turn's, or after a death those where it may have come
    // back, until it turns.
    std::vector<Point> centres{{}};
    bool died = false;
    // The ground covered from event to event since the start or the last continue, less what top speed covers in the
    // time: now, and at its least at any sighting before. The difference is the most that the head has gained on its
    // top speed over any stretch of the log.
    double ahead = 0, leastAhead = 0;
    for (const Event& event : evidence.events) {
        if (!IsTurn(event) && !IsAtHead(event)) continue;
        // Each way that the head may have come by, from where it was last seen or came back to, to where it is.
        std::optional<Sighting> from, now;
        bool onACircle = false;
        for (const Point centre : centres) {
            const std::optional<Sighting> there = IsTurn(event)
                                                      ? HeadAtTurn(centre, PlaceOf(event), turnRadius, Seconds(event))
                                                      : Sighting{PlaceOf(event), 0, Seconds(event)};
            if (!there) continue;
            onACircle = true;
            const Sighting start = died ? Sighting{centre, turnRadius, last.time} : last;
            if (!Reachable(start, *there, topSpeed)) continue;
            from = start;
            now = there;
            break;
        }
        Require(onACircle, Code::MALFORMED, "the play log turns off the snake's circle");
        Require(from.has_value(), Code::MALFORMED, "the play log moves faster than the snake");
        if (died) ahead = leastAhead = 0;
        ahead += Ground(*from, *now) - topSpeed * (now->time - from->time);
        Require(ahead - leastAhead <= Slack(topSpeed), Code::MALFORMED, "the play log moves faster than the snake");
        leastAhead = std::min(leastAhead, ahead);
        for (size_t i = 0; i < checkpoints.size(); ++i) {
            const Point place{checkpoints[i].at[0], checkpoints[i].at[1]};
            if (touched[i] || !Reachable(*from, *now, topSpeed, place, checkpoints[i].reach)) continue;
            touched[i] = true;
            respawns.push_back(place);
        }
        last = *now;
        died = event.type == PlayEvidence::DEAD;
        if (IsTurn(event)) centres = {PlaceOf(event)};
        if (died) centres = respawns;
    }
}

/// Where the endless head has been: the circles that the turns tell of, and where and when an event last saw it. The
/// head starts below the middle, clockwise, and goes along its circle in whole steps: each step as long as the foods
/// and speed items eaten make it, at most one a frame and one for each step time, and at least one for each longest
/// frame and step time. A turn keeps the head where it is and takes the circle beyond it, which runs the other way.
class HeadPath {
public:
    explicit HeadPath(const PlayLimits::Endless& limits) : limits(limits), last{0, -limits.turnRadius} {
        circles.push_back({{}, -1, last});
    }

    /// A turn logged at its new circle's centre, after so many foods, with steps so long.
    void Turn(const Event& event, int food, float step) {
        const Circle& circle = circles.back();
        const Point centre = PlaceOf(event);
        Require(std::abs(Distance(centre, circle.centre) - 2 * limits.turnRadius) <= 2 * FINE_MARGIN, Code::MALFORMED,
                "the play log turns the head off its circle");
        Require((event.type == PlayEvidence::TURN_LEFT) == (circle.sense > 0), Code::MALFORMED,
                "the play log turns the head the way it was going");
        const Point head{(centre.x + circle.centre.x) / 2, (centre.y + circle.centre.y) / 2};
        CheckInside(head, food, 0);
        Reach(head, Seconds(event), step);
        circles.push_back({centre, -circle.sense, head});
        if (circles.size() > REMEMBERED) circles.erase(circles.begin());
    }

    /// An event logged where the head is. A hit on the wall, and the death that follows, may be a step beyond it.
    void See(const Event& event, int food, float step) {
        const Point head = PlaceOf(event);
        const bool atWall = event.type == PlayEvidence::HIT_WALL || event.type == PlayEvidence::DEAD;
        CheckInside(head, food, atWall ? step : 0);
        Require(std::abs(Distance(head, circles.back().centre) - limits.turnRadius) <= FINE_MARGIN, Code::MALFORMED,
                "the play log takes the head off its circle");
        Reach(head, Seconds(event), step);
    }

    /// Where the head was `distance` back along its way from `from`, which is on the current circle: each place that
    /// it may have been, since the way back through a turn depends on how many times it went round since then.
    void PlacesBack(Point from, float distance, std::vector<Point>& places) const {
        Back(circles.size() - 1, from, distance, places);
    }

    /// The place a step back along the current circle.
    Point StepBack(Point from, float step) const { return Along(circles.back(), from, -step); }

private:
    /// The way back through this many turns is enough for the few steps that are ever looked back on.
    static constexpr size_t REMEMBERED = 4;

    struct Circle {
        Point centre;
        /// 1 counter-clockwise, -1 clockwise.
        float sense;
        /// Where the head came onto it.
        Point entry;
    };

    /// The arena only grows, so it is no wider than after the foods eaten so far.
    void CheckInside(Point head, int food, float slack) const {
        Require(Distance(head, {}) <= limits.ArenaRadiusAt(food) - limits.wallGap + FINE_MARGIN + slack,
                Code::MALFORMED, "the play log leaves the arena");
    }

    /// Moves the head along the current circle to `head`, as far as the steps since it was last seen allow, going
    /// round as many more times as it takes.
    void Reach(Point head, double seconds, float step) {
        const double elapsed = seconds - lastSeen;
        // Frames that take no step add up to less than a step's time before the one that does.
        const double fewest = (elapsed - 2 * STAMP_MARGIN) / (limits.longestFrame + limits.stepTime) - STEP_LEEWAY;
        const double most = (elapsed + 2 * STAMP_MARGIN) / limits.stepTime + STEP_LEEWAY;
        const double lap = 2 * std::numbers::pi * limits.turnRadius;
        double arc = Arc(circles.back(), last, head);
        if (arc > lap - FINE_MARGIN) arc -= lap;
        const double shortest = fewest * step * (1 - STEP_RATE_MARGIN) - FINE_MARGIN;
        const double laps = std::max(0.0, std::ceil((shortest - arc) / lap));
        const double longest = most * step * (1 + STEP_RATE_MARGIN) + FINE_MARGIN;
        Require(arc + laps * lap <= longest, Code::MALFORMED,
                laps > 0 ? "the play log holds the head still" : "the play log moves the head too fast");
        last = head;
        lastSeen = seconds;
    }

    void Back(size_t index, Point from, float distance, std::vector<Point>& places) const {
        const Circle& circle = circles[index];
        places.push_back(Along(circle, from, -distance));
        const float sinceEntry = float(Arc(circle, circle.entry, from));
        if (index > 0 && sinceEntry < distance) Back(index - 1, circle.entry, distance - sinceEntry, places);
    }

    /// From `from` to `to` in the circle's sense, in pixels, less than a lap.
    double Arc(const Circle& circle, Point from, Point to) const {
        const double turned = circle.sense * (std::atan2(to.y - circle.centre.y, to.x - circle.centre.x) -
                                              std::atan2(from.y - circle.centre.y, from.x - circle.centre.x));
        const double lap = 2 * std::numbers::pi;
        return (turned - lap * std::floor(turned / lap)) * limits.turnRadius;
    }

    Point Along(const Circle& circle, Point from, float distance) const {
        const float angle = circle.sense * distance / limits.turnRadius;
        const float x = from.x - circle.centre.x, y = from.y - circle.centre.y;
        return {circle.centre.x + x * std::cos(angle) - y * std::sin(angle),
                circle.centre.y + x * std::sin(angle) + y * std::cos(angle)};
    }

    const PlayLimits::Endless& limits;
    std::vector<Circle> circles;
    Point last;
    double lastSeen = 0;
};

/// A food or item placed and not yet eaten.
struct Piece {
    /// As logged, to the whole pixel.
    Point place;
    /// The middle of the cell on which the game placed it.
    Point cell;
    int time;
    bool isFirst;
};

/// The middle of the grid's cell that lies within `slack` of the place on both axes; none when there is none.
std::optional<Point> CellOf(Point place, const PlayLimits::Grid& grid, float slack) {
    const auto middle = [&](float coordinate) -> std::optional<float> {
        const float column = std::round((coordinate + grid.size / 2) / grid.cell - 0.5f);
        const float centre = (column + 0.5f) * grid.cell - grid.size / 2;
        if (column < 0 || column >= std::floor(grid.size / grid.cell) || std::abs(coordinate - centre) > slack)
            return std::nullopt;
        return centre;
    };
    const std::optional<float> x = middle(place.x), y = middle(place.y);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

/// Whether the head, at any of `places`, left free every cell of the grid that a piece on `cell` takes.
bool LeftFree(Point cell, const std::vector<Point>& places, const PlayLimits::Grid& grid) {
    const int around = int(std::ceil(grid.foodReach / grid.cell));
    return std::ranges::any_of(places, [&](Point head) {
        for (int i = -around; i <= around; ++i)
            for (int j = -around; j <= around; ++j) {
                const Point taken{cell.x + float(i) * grid.cell, cell.y + float(j) * grid.cell};
                if (Distance(taken, cell) < grid.foodReach && CellOf(taken, grid, FINE_MARGIN) &&
                    Distance(taken, head) < grid.headReach - FINE_MARGIN)
                    return false;
            }
        return true;
    });
}

/// A death ends the run unless a continue was bought for it; only the log's last event may be a death that was not.
void CheckDeaths(const PlayEvidence& evidence, int continues) {
    const auto deaths = std::ranges::count(evidence.events, PlayEvidence::DEAD, &Event::type);
    const bool endsInDeath = !evidence.events.empty() && evidence.events.back().type == PlayEvidence::DEAD;
    Require(deaths - int(endsInDeath) <= continues, Code::MALFORMED, "the play log goes on after a death");
}

/// The foods and items placed and not yet eaten, by kind and by square of the arena, so that finding what a hit ate
/// looks only near it. The squares are as wide as the reach, so whatever is in reach lies in the nine around the
/// hit.
class Larder {
public:
    explicit Larder(float reach) : reach(reach) {}

    void Place(int type, const Piece& piece) {
        shelves[Key(type, Cell(piece.place.x), Cell(piece.place.y))].push_back(piece);
    }

    /// Takes a piece of that kind in reach of `head` that `couldEat` allows, if there is one.
    template <class Test>
    bool Take(int type, Point head, Test couldEat) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const auto shelf = shelves.find(Key(type, Cell(head.x) + dx, Cell(head.y) + dy));
                if (shelf == shelves.end()) continue;
                std::vector<Piece>& pieces = shelf->second;
                for (Piece& piece : pieces) {
                    // A log can crowd a spot with pieces just out of reach; honest ones never come near this.
                    Require(++looked <= MOST_LOOKS, Code::MALFORMED, "the play log is too crowded to be believed");
                    if (Distance(piece.place, head) > reach) continue;
                    if (!couldEat(piece)) {
                        // Honest logs never hold two pieces in reach of one meal that is not theirs.
                        Require((looked += LOOKS_TO_JUDGE) <= MOST_LOOKS, Code::MALFORMED,
                                "the play log is too crowded to be believed");
                        continue;
                    }
                    piece = pieces.back();
                    pieces.pop_back();
                    return true;
                }
            }
        return false;
    }

private:
    static constexpr int64_t MOST_LOOKS = 10'000'000;
    /// Judging whether a piece in reach could have been eaten costs about as much as this many looks.
    static constexpr int64_t LOOKS_TO_JUDGE = 100;

    int64_t Cell(float coordinate) const { return int64_t(std::floor(coordinate / reach)); }
    static int64_t Key(int type, int64_t x, int64_t y) { return ((x & 0xFFFFFF) << 32) | ((y & 0xFFFFFF) << 8) | type; }

    float reach;
    std::unordered_map<int64_t, std::vector<Piece>> shelves;
    int64_t looked = 0;
};

bool IsMeal(const Event& event) {
    return event.type >= PlayEvidence::HIT_FOOD && event.type <= PlayEvidence::HIT_MAGNET;
}

/// How long a step is after the foods and speed items eaten so far.
struct Appetite {
    int food = 0;
    int speedItems = 0;

    float Step(const PlayLimits::Endless& limits) const { return limits.StepLengthAt(food, speedItems); }
};

/// Whether the game could have let the head eat `piece` at `hit`. The game tests every piece after each step, so
/// one that the head reaches was out of its reach a step before; unless it was placed in the same frame, on cells
/// that the head had left free when it was last marked on the grid, a few steps back. The first piece may come
/// before the head is first marked. `steps` are the lengths that the last step may have had; `marks`, the places
/// where the head may have been marked, are found on the first need.
bool CouldEat(const Piece& piece, const Event& hit, const HeadPath& path, std::initializer_list<float> steps,
              std::vector<Point>& marks, const PlayLimits::Endless& limits) {
    const Point head = PlaceOf(hit);
    // The piece lies within half a pixel of where it is logged, on either axis.
    const float outOfReach = limits.reach - SPAWN_ROUNDING * std::numbers::sqrt2_v<float> - FINE_MARGIN;
    for (const float step : steps)
        if (Distance(path.StepBack(head, step), piece.place) >= outOfReach) return true;
    if (piece.time != hit.time) return false;
    if (piece.isFirst && Seconds(hit) <= limits.longestFrame + STAMP_MARGIN) return true;
    if (marks.empty())
        for (const float step : steps)
            for (int back = 0; back <= limits.grid.stepsBetweenMarks; ++back)
                path.PlacesBack(head, step * float(back), marks);
    return LeftFree(piece.cell, marks, limits.grid);
}

void CheckEndless(const PlayEvidence& evidence, const PlayLimits::Endless& limits) {
    HeadPath path(limits);
    Larder larder(limits.reach + POSITION_MARGIN);
    std::optional<double> lastSpawn;
    Appetite eaten, atFrame;
    std::optional<int> frame;
    for (const Event& event : evidence.events) {
        // A frame's events share its time, though two quick frames may share one too.
        if (event.time != frame) atFrame = eaten;
        frame = event.time;
        const Point place = PlaceOf(event);
        if (IsTurn(event)) path.Turn(event, eaten.food, eaten.Step(limits));
        if (IsAtHead(event)) path.See(event, eaten.food, eaten.Step(limits));

        if (IsPickupSpawn(event)) {
            // The game places a piece on a cell's middle and moves it by up to half the jitter either way.
            const std::optional<Point> cell =
                CellOf(place, limits.grid, limits.grid.jitter / 2 + SPAWN_ROUNDING + FINE_MARGIN);
            Require(Distance(place, {}) <= limits.ArenaRadiusAt(eaten.food) - limits.grid.inset + limits.grid.jitter +
                                               SPAWN_ROUNDING + FINE_MARGIN,
                    Code::MALFORMED, "the play log leaves the arena");
            Require(cell.has_value(), Code::MALFORMED, "the play log places food off the grid");
            Require(Distance(*cell, {}) <= limits.ArenaRadiusAt(eaten.food) - limits.grid.inset + FINE_MARGIN,
                    Code::MALFORMED, "the play log leaves the arena");
            Require(!lastSpawn || Seconds(event) - *lastSpawn >= limits.spawnSpacing - SPACING_MARGIN, Code::MALFORMED,
                    "the play log places food faster than the game");
            larder.Place(int(event.type), {place, *cell, event.time, !lastSpawn});
            lastSpawn = Seconds(event);
        }
        // Whatever is eaten was placed before, where the head came upon it, and is eaten once.
        if (IsMeal(event)) {
            bool placed = false;
            std::vector<Point> marks;
            const bool taken = larder.Take(int(event.type) + 10, place, [&](const Piece& piece) {
                placed = true;
                return CouldEat(piece, event, path, {eaten.Step(limits), atFrame.Step(limits)}, marks, limits);
            });
            Require(
                taken, Code::MALFORMED,
                placed ? "the play log places food where the head is" : "the play log eats food that was never placed");
        }
        if (event.type == PlayEvidence::HIT_FOOD) ++eaten.food;
        if (event.type == PlayEvidence::HIT_SPEED) ++eaten.speedItems;
    }
    CheckDeaths(evidence, 0);
    CheckSpeed(evidence, limits.turnRadius, limits.topSpeed, {});
}

/// Whether the head at `head` can take the pickup from `reach` of it.
bool CanTake(const PlayLimits::Pickup& pickup, Point head, float reach) {
    return std::abs(Distance(head, {pickup.at[0], pickup.at[1]}) - pickup.orbit) <= reach + POSITION_MARGIN;
}

/// Pairs each meal of a stage with a food that the head could have eaten there, and no food with two meals. A meal
/// whose foods are all taken may take one from an earlier meal that can eat another instead. Big food and the
/// magnet let the head eat from farther off once it has taken one where the stage has it, until it dies: a continue
/// brings the stage back as it was, less the food eaten.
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

/// The floors are walled all round, and the physics finds the head wherever it touches a wall. From the last place
/// where it found the head clear of them, the head may go a frame's travel on before a hit is logged, or before a tap
/// taken ahead of the physics logs a turn a turn's radius beyond the head.
void CheckInsideStage(const PlayEvidence& evidence, const PlayLimits::Snake& snake, const PlayLimits::Stage& stage) {
    for (const Event& event : evidence.events) {
        if (!IsTurn(event) && !IsAtHead(event)) continue;
        const float margin = snake.frameTravel + (IsTurn(event) ? snake.turnRadius : 0) + POSITION_MARGIN;
        const Point place = PlaceOf(event);
        Require(place.x >= stage.extent[0] - margin && place.y >= stage.extent[1] - margin &&
                    place.x <= stage.extent[2] + margin && place.y <= stage.extent[3] + margin,
                Code::MALFORMED, "the play log leaves the stage");
    }
}

void CheckStage(const PlayEvidence& evidence, const PlayLimits::Snake& snake, const PlayLimits::Stage& stage,
                const RunFacts& run) {
    CheckInsideStage(evidence, snake, stage);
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

double LeastWayThrough(std::array<double, 2> from, std::array<double, 2> to, std::array<double, 2> through,
                       double reach, double within) {
    const auto distance = [](std::array<double, 2> a, std::array<double, 2> b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]);
    };
    const double dx = to[0] - from[0], dy = to[1] - from[1], length = dx * dx + dy * dy;
    const double share =
        length > 0 ? std::clamp(((through[0] - from[0]) * dx + (through[1] - from[1]) * dy) / length, 0.0, 1.0) : 0;
    const double straight = distance(from, to);
    if (distance({from[0] + share * dx, from[1] + share * dy}, through) <= reach) return straight;
    // Otherwise the shortest way touches the edge of the reach. Along it, the sum of the distances to both ends changes
    // by at most 2 reach a radian, since it grows by at most twice what the point moves; and its slope changes by at
    // most reach² / d + reach a radian for each end, d being how near that end comes to the edge. So an arc holds
    // nothing shorter than the sum at its middle less the lesser of what either allows over its half width; the arcs
    // that may hold something shorter than the shortest sum seen, by more than `within`, are halved until none may.
    const double bend =
        reach * reach / (distance(from, through) - reach) + reach * reach / (distance(to, through) - reach) + 2 * reach;
    struct Arc {
        double middle, halfWidth, sum, slope;
    };
    const auto arcAt = [&](double middle, double halfWidth) {
        const double x = through[0] + reach * std::cos(middle), y = through[1] + reach * std::sin(middle);
        const double toFrom = distance({x, y}, from), toTo = distance({x, y}, to);
        // The edge runs along (-sin, cos) times the reach.
        const double slope = reach * (((x - from[0]) / toFrom + (x - to[0]) / toTo) * -std::sin(middle) +
                                      ((y - from[1]) / toFrom + (y - to[1]) / toTo) * std::cos(middle));
        return Arc{middle, halfWidth, toFrom + toTo, slope};
    };
    constexpr int FIRST_ARCS = 32;
    constexpr int MOST_SUMS = 1024;
    std::vector<Arc> open;
    double shortest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < FIRST_ARCS; ++i) {
        open.push_back(arcAt(2 * std::numbers::pi * (i + 0.5) / FIRST_ARCS, std::numbers::pi / FIRST_ARCS));
        shortest = std::min(shortest, open.back().sum);
    }
    double least = shortest;
    int sums = FIRST_ARCS;
    while (!open.empty()) {
        const Arc arc = open.back();
        open.pop_back();
        const double h = arc.halfWidth;
        const double bound = arc.sum - std::min(2 * reach * h, std::abs(arc.slope) * h + bend * h * h / 2);
        if (bound >= shortest - within || sums >= MOST_SUMS) {
            least = std::min(least, bound);
            continue;
        }
        for (const double side : {-0.5, 0.5}) {
            open.push_back(arcAt(arc.middle + side * h, h / 2));
            shortest = std::min(shortest, open.back().sum);
        }
        sums += 2;
    }
    // Of the rounding of the sums, far below anything that a log could use.
    constexpr double ROUNDING = 1e-9;
    const double roundabout = distance(from, through) + distance(through, to) - 2 * reach;
    return std::max({straight, roundabout, least - ROUNDING * (1 + shortest)});
}

} // namespace Backend
