#include "backend/operations/PlayCheck.h"

#include <cmath>
#include <cstdint>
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
