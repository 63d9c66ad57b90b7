/*
 * Steers by searching ahead. Each decision first surveys the goals and hazards near the head, then
 * plays out the plans of tapping or not, stride by stride, and taps if the cheapest plan that
 * begins with a tap beats the cheapest that does not. `Cost` and `Clearance` read what `Survey`
 * gathered, so it has to run before them.
 */
#include "tools/drive/EndlessPilot.h"

#include "game/play/endless/GameMain.h"

using Engine::Vec2;

namespace {

/// The pixels between two decisions, and how many it thinks ahead.
constexpr float STRIDE = 12;
// Ten strides of 12 pixels look 120 pixels ahead, through up to 1024 plans; one stride more would
// double that.
constexpr int DEPTH = 10;
/// It pays for every pixel by which it passes nearer than this to anything fatal.
constexpr float MARGIN = 8;
constexpr float COST_OF_A_PIXEL = 6;
constexpr float COST_OF_DYING = 10000;
constexpr float NECK = 100;

} // namespace

bool EndlessPilot::ShouldTap(const GameMain& run) {
    const SnakeTrail& trail = run.snake()->trail();
    const Pose pose{trail.center(), trail.head(), trail.clockwise() ? -1.f : 1.f};
    if (lastDecision && glm::distance(*lastDecision, pose.head) < STRIDE - 1) return false;
    lastDecision = pose.head;
    if (reckless) {
        const Vec2 onward = (pose.head - pose.center) * pose.sense;
        const Vec2 heading(-onward.y, onward.x);
        // Taps whenever the circle bends towards the arena's middle, the origin, so that the path
        // bends out to the wall. At (100, 0), heading up and turning anticlockwise, the product is
        // -100, so it taps.
        return (heading.x * pose.head.y - heading.y * pose.head.x) * pose.sense < 0;
    }
    Survey(run);
    return Cost(pose, true, 1, COST_OF_DYING) < Cost(pose, false, 1, COST_OF_DYING);
}

void EndlessPilot::Survey(const GameMain& run) {
    const Snake& snake = *run.snake();
    const Vec2 head = snake.headPosition();
    wall = run.arena().radius() - snake.radius();

    goals.clear();
    for (const auto& food : run.cast().foodGroup.foods()) goals.emplace_back(food->x(), food->y());
    // Without food it makes for the middle.
    if (goals.empty()) goals.emplace_back(0);

    hazards.clear();
    for (const auto& obstacle : run.cast().obstacleGroup.obstacles())
        hazards.push_back({{obstacle->x(), obstacle->y()}, obstacle->radius() + snake.radius(), obstacle->isReady()});
    constexpr size_t EVERY = 5;
    const std::vector<Engine::Vec3>& body = snake.bodyPositions();
    const float step = body.size() > 1 ? glm::distance(body.back(), body[body.size() - 2]) : 0;
    // The body's last position is the one nearest the head. With 2 pixels between positions, one
    // that is 20 from the end lies 40 behind the head and counts after 60 pixels travelled; the
    // one at index 10 from the tail stops counting after 20 + 24 = 44.
    for (size_t i = 0; i < body.size(); i += EVERY)
        hazards.push_back(
            {body[i], snake.size() + 1, true, NECK - float(body.size() - i) * step, float(i) * step + 2 * STRIDE});
    std::erase_if(hazards, [&](const Hazard& far) { return glm::distance(far.at, head) > far.reach + DEPTH * STRIDE; });
}

float EndlessPilot::Cost(Pose pose, bool tap, int depth, float nearest) const {
    // A tap mirrors the centre through the head and turns the other way: centre (0, 0) and head
    // (30, 0) give centre (60, 0).
    if (tap) pose = {2.f * pose.head - pose.center, pose.head, -pose.sense};
    const Vec2 spoke = pose.head - pose.center;
    const float angle = pose.sense * STRIDE / glm::length(spoke);
    pose.head = pose.center + spoke * std::cos(angle) + Vec2(-spoke.y, spoke.x) * std::sin(angle);

    const float travelled = float(depth) * STRIDE;
    const float clearance = Clearance(pose.head, travelled);
    // Dying later is cheaper: 100000 at the first stride, 10000 at the tenth.
    if (clearance < 0) return COST_OF_DYING * float(1 + DEPTH - depth);
    // A quarter of the way travelled is added, so that of two equal approaches the sooner one
    // wins.
    for (const Vec2& goal : goals) nearest = std::min(nearest, glm::distance(goal, pose.head) + travelled / 4);
    const float risk = std::max(0.f, MARGIN - clearance) * COST_OF_A_PIXEL;
    if (depth == DEPTH) return risk + nearest;
    return risk + std::min(Cost(pose, false, depth + 1, nearest), Cost(pose, true, depth + 1, nearest));
}

float EndlessPilot::Clearance(Vec2 head, float travelled) const {
    float least = wall - glm::length(head);
    for (const Hazard& hazard : hazards) {
        if (travelled <= hazard.from || travelled >= hazard.until) continue;
        const float gap = glm::distance(hazard.at, head) - hazard.reach;
        least = std::min(least, hazard.fatal ? gap : std::max(gap, 0.f));
    }
    return least;
}
