#include "tools/stages/Forecast.h"

#include <map>
#include <queue>

#include "game/model/Constants.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "game/play/waypoints/Waypoints.h"
#include "game/play/waypoints/WaypointsMover.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FrameLoop.h"
#include "tools/stages/Rehearsal.h"

using Engine::Collider;
using Engine::Vec2;
using namespace Tavrin::Waypoints;

namespace {

constexpr float FAR_FROM_HAZARDS = 2;

std::vector<Capsule> CapsulesOf(const Collider& collider) {
    std::vector<Capsule> capsules;
    if (!collider.isActiveAndEnabled()) return capsules;
    for (const Engine::ConvexPiece& piece : collider.pieces())
        for (int i = 0; i < (piece.cornerCount <= 2 ? 1 : piece.cornerCount); ++i)
            capsules.push_back({piece.corners[i], piece.corners[(i + 1) % piece.cornerCount], piece.radius});
    return capsules;
}

/// All that a collider may cover if it rides a path with random waypoints; nothing if it does not.
std::vector<Capsule> RandomReachOf(const Collider& collider) {
    const auto* mover = collider.object().GetComponentInParent<WaypointsMover>();
    if (!mover || !mover->path) return {};
    float scatter = 0, bulk = 0;
    for (const auto& waypoint : mover->path->waypoints)
        if (const auto* random = waypoint->GetComponent<RandomWaypoint>())
            scatter = std::max({scatter, random->radiusX, random->radiusY});
    if (scatter == 0) return {};

    const Vec2 middle = mover->object().position();
    for (const Capsule& part : CapsulesOf(collider))
        bulk = std::max(bulk, std::max(glm::distance(part.from, middle), glm::distance(part.to, middle)) + part.radius);
    const std::vector<Engine::Vec3> points = mover->path->GetPoints();
    std::vector<Capsule> reach;
    for (size_t i = 0; i < points.size(); ++i) reach.push_back({points[i ? i - 1 : 0], points[i], scatter + bulk});
    return reach;
}

/// Where one lethal collider has been: its shape from each moment at which that changed.
struct History {
    Engine::Ref<Collider> collider;
    std::map<size_t, std::vector<Capsule>> shapes;
    bool random = false;

    void Note(size_t moment) {
        if (random) return;
        std::vector<Capsule> shape = collider ? CapsulesOf(*collider) : std::vector<Capsule>();
        if (!shape.empty())
            if (std::vector<Capsule> reach = RandomReachOf(*collider); (random = !reach.empty())) {
                shapes = {{0, std::move(reach)}};
                return;
            }
        if (shapes.empty() || shapes.rbegin()->second != shape) shapes[moment] = std::move(shape);
    }
    bool isSteady() const { return shapes.size() == 1 && shapes.contains(0); }
};

} // namespace

float Capsule::DistanceTo(Vec2 point) const {
    return DistanceToSegment(point, from, to) - radius;
}

std::vector<Goal> Goal::AllOf(const Rehearsal& rehearsal) {
    std::vector<Goal> goals;
    for (Collider* collider : rehearsal.stage().GetComponentsInChildren<Collider>(true)) {
        const Engine::SceneObject& object = collider->object();
        if (!object.GetComponent<VItemT>() && !object.GetComponent<VTrigger>()) continue;
        const Kind kind = object.GetComponent<FoodT2>()              ? Kind::Food
                          : object.GetComponent<VItemT>()            ? Kind::Item
                          : object.GetComponent<CheckPointTrigger>() ? Kind::CheckPoint
                                                                     : Kind::Trigger;
        goals.push_back({kind, collider, object.position()});
    }
    return goals;
}

Forecast::Forecast(Rehearsal& rehearsal, const std::vector<Goal>& goals, double seconds)
    : moments(size_t(seconds / Rehearsal::FRAME / FRAMES_A_MOMENT)) {
    rehearsal.MakeGhost();
    std::vector<History> histories;
    for (size_t now = 0; now < moments.size(); ++now) {
        for (int frame = 0; frame < FRAMES_A_MOMENT; ++frame) Engine::FrameLoop::Step(Rehearsal::FRAME);
        for (Engine::SceneObject* object : rehearsal.stage().Descendants()) {
            if (object->tag != Constants::TAG_OBSTACLE) continue;
            for (Collider* collider : object->GetComponents<Collider>())
                if (std::ranges::count(histories, Engine::Ref(collider), &History::collider) == 0)
                    histories.push_back({collider});
        }
        for (History& history : histories) history.Note(now);
        for (const Goal& goal : goals)
            moments[now].goals.push_back(goal.collider ? CapsulesOf(*goal.collider) : std::vector<Capsule>());
    }

    const Engine::Rect extent = Engine::Ref(rehearsal.stage().GetComponent<StageGround>())->Extent();
    clearance = DistanceGrid(Engine::Rect::FromCorners(extent.min() - 3.f, extent.max() + 3.f), FAR_FROM_HAZARDS);
    for (const History& history : histories) {
        if (history.isSteady()) {
            for (const Capsule& part : history.shapes.at(0))
                clearance.ForEachNear(
                    part.from, part.to, part.radius + FAR_FROM_HAZARDS,
                    [&](Vec2 point, float& value) { value = std::min(value, part.DistanceTo(point)); });
            continue;
        }
        for (size_t now = history.shapes.begin()->first; now < moments.size(); ++now) {
            const std::vector<Capsule>& shape = std::prev(history.shapes.upper_bound(now))->second;
            moments[now].hazards.insert(moments[now].hazards.end(), shape.begin(), shape.end());
        }
    }
}

DistanceGrid Forecast::TravelDistances(Vec2 place, float margin, float penalty, float limit) const {
    DistanceGrid distances = clearance;
    distances.ForEachNear(clearance.area().min(), clearance.area().max(), 0,
                          [&](Vec2, float& value) { value = limit; });
    using Entry = std::tuple<float, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Engine::Vec2i start = clearance.CellOf(place), size = clearance.size();
    open.emplace(distances.at(start.x, start.y) = 0, start.x, start.y);
    while (!open.empty()) {
        const auto [distance, x, y] = open.top();
        open.pop();
        if (distance > distances.at(x, y)) continue;
        for (int nextY = std::max(y - 1, 0); nextY <= std::min(y + 1, size.y - 1); ++nextY)
            for (int nextX = std::max(x - 1, 0); nextX <= std::min(x + 1, size.x - 1); ++nextX) {
                const float length = DistanceGrid::STEP * (nextX != x && nextY != y ? 1.4142f : 1);
                const float next = distance + length * (clearance.at(nextX, nextY) < margin ? penalty : 1);
                if (next < distances.at(nextX, nextY)) open.emplace(distances.at(nextX, nextY) = next, nextX, nextY);
            }
    }
    return distances;
}
