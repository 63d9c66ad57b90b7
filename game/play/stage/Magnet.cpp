#include "game/play/stage/Magnet.h"

#include "game/model/GameSettings.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/SnakeHeadT2.h"

using Engine::Vec3;

namespace {

/// Blends the direction from the world's origin by angle, and the length evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float share) {
    const float start = std::atan2(from.y, from.x);
    const float turn = std::remainder(std::atan2(to.y, to.x) - start, 2 * Engine::PI);
    const float angle = start + turn * share;
    return Vec3(std::cos(angle), std::sin(angle), 0) * std::lerp(glm::length(from), glm::length(to), share);
}

} // namespace

Magnet::Magnet(SnakeHeadT2& snakeHead) : head(snakeHead) {}

void Magnet::Start(const std::vector<FoodT2*>& stageFoods) {
    remaining = GameSettings::instance().magnetDuration;
    foods.assign(stageFoods.begin(), stageFoods.end());
    head->SetMagnetSize(GameSettings::instance().magnetSize);
}

void Magnet::Update(float deltaTime) {
    if (remaining <= 0) return;
    remaining -= deltaTime;
    std::erase_if(foods, [](const auto& food) { return !food || !food->object().activeInHierarchy(); });
    for (const auto& food : foods) {
        const float gap = glm::distance(food->object().position(), head->object().position()) - food->worldRadius();
        if (gap < GameSettings::instance().magnetSize && !pulls.contains(food->id)) Pull(*food);
    }
    if (remaining <= 0) head->SetMagnetSize(0);
}

void Magnet::Pull(FoodT2& food) {
    const auto move = [this, &object = food.object(), from = food.object().position()](float share) {
        if (head) object.SetPosition(Slerp(from, head->object().position(), share));
    };
    pulls[food.id] =
        Engine::Tweens::Number(0, 1, GameSettings::instance().magnetActionDuration, {this, move}).SetTarget(&food);
}
