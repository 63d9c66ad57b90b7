#include "backend/operations/PlayCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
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

/// The head runs on circles from its start below the middle, and a turn is logged at the new circle's centre. A stage
/// continued after a death starts again where the snake has been before, so that jump is not counted.
void CheckSpeed(const PlayEvidence& evidence, float turnRadius, float topSpeed) {
    std::optional<Point> last = Point{0, -turnRadius};
    float lastLeeway = 0;
    double travelled = 0;
    for (const Event& event : evidence.events) {
        if (!IsTurn(event) && !IsAtHead(event)) continue;
        const Point place = PlaceOf(event);
        const float leeway = IsTurn(event) ? turnRadius : 0;
        if (last) travelled += std::max(0.f, Distance(place, *last) - leeway - lastLeeway);
        Require(travelled <= topSpeed * Seconds(event) + 2 * turnRadius, Code::MALFORMED,
                "the play log moves faster than the snake");
        last = place;
        lastLeeway = leeway;
        if (event.type == PlayEvidence::DEAD) last.reset();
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

/// The foods and items placed and not yet eaten, by kind and by square of the arena, so that finding what a hit ate
/// looks only near it. The squares are as wide as the reach, so whatever is in reach lies in the nine around the hit.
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

/// Whether the game could have let the head eat `piece` at `hit`. The game tests every piece after each step, so one
/// that the head reaches was out of its reach a step before; unless it was placed in the same frame, on cells that the
/// head had left free when it was last marked on the grid, a few steps back. The first piece may come before the
/// head is first marked. `steps` are the lengths that the last step may have had; `marks`, the places where the head
/// may have been marked, are found on the first need.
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
    CheckSpeed(evidence, limits.turnRadius, limits.topSpeed);
}

void CheckStage(const PlayEvidence& evidence, const PlayLimits::Snake& snake, const PlayLimits::Stage& stage) {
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
    CheckSpeed(evidence, snake.turnRadius, snake.topSpeed);
}

} // namespace

void CheckPlay(const PlayEvidence& evidence, const PlayLimits& limits, const RunFacts& run) {
    CheckLength(evidence, run);
    if (run.stage == 0) return CheckEndless(evidence, limits.endless);
    const PlayLimits::Stage* stage = limits.StageOf(run.stage);
    Require(stage != nullptr, Code::UNKNOWN, "no such stage");
    CheckStage(evidence, limits.stageSnake, *stage);
}

} // namespace Backend
