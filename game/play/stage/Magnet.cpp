/*
 * Draws stage food to the head for a limited time. Start fills the list of foods and the time
 * left; Update drops foods that are gone and begins a tween for each that comes near. The tween
 * then moves its food by itself, and Update does not stop it when the time is up.
 */
#include "game/play/stage/Magnet.h"

#include "game/model/GameSettings.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/SnakeHeadT2.h"

using Engine::Vec3;

namespace {

/// Blends the direction from the world's origin by angle, and the length evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float share) {
    const float start = std::atan2(from.y, from.x);
    // The remainder picks the shorter way round: from 170 to -170 degrees, the difference of -340
    // becomes 20.
    const float turn = std::remainder(std::atan2(to.y, to.x) - start, 2 * Engine::PI);
    const float angle = start + turn * share;
    return Vec3(std::cos(angle), std::sin(angle), 0) * std::lerp(glm::length(from), glm::length(to), share);
}

/// Destroyed, or switched off.
bool IsGone(const Engine::Ref<FoodT2>& food) {
    return !food || !food->object().activeInHierarchy();
}

} // namespace

Magnet::Magnet(SnakeHeadT2& snakeHead) : head(snakeHead) {}

void Magnet::Start(const std::vector<FoodT2*>& stageFoods) {
    remaining = GameSettings::instance().magnetDuration;
    foods.clear();
    for (FoodT2* food : stageFoods) foods[food->id] = food;
    head->SetMagnetSize(GameSettings::instance().magnetSize);
}

void Magnet::Update(float deltaTime) {
    if (remaining <= 0) return;
    remaining -= deltaTime;
    // Drop erases from foods, so the loop runs over a copy.
    for (const auto& [id, food] : std::map(foods))
        if (IsGone(food)) Drop(id);
    for (const auto& [id, food] : foods) {
        const float gap = glm::distance(food->object().position(), head->object().position()) - food->worldRadius();
        // An entry in pulls stays until Drop, so a food is not pulled afresh while it remains
        // near.
        if (gap < GameSettings::instance().magnetSize && !pulls.contains(id)) Pull(id, *food);
    }
    if (remaining <= 0) head->SetMagnetSize(0);
}

void Magnet::Drop(int id) {
    if (const auto pull = pulls.find(id); pull != pulls.end()) {
        pull->second.Kill();
        pulls.erase(pull);
    }
    foods.erase(id);
}

void Magnet::Pull(int id, FoodT2& food) {
    // The start is fixed but the head is read at each tick, so the food ends at the head however
    // far that has moved.
    const auto move = [this, id, food = Engine::Ref<FoodT2>(&food), from = food.object().position()](float share) {
        if (IsGone(food))
            Drop(id);
        else if (head)
            food->object().SetPosition(Slerp(from, head->object().position(), share));
    };
    pulls[id] = Engine::Tweens::Number(0, 1, GameSettings::instance().magnetActionDuration, {this, move});
}
