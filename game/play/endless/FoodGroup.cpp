/*
 * Keeps the arena supplied by a debt of pieces: one that expires or is eaten raises `neededFood`,
 * and a successful `Spawn` lowers it. `Update` ages the pieces and pays the debt when the spawn
 * wait is over, while `CheckHit` reports eaten pieces and restarts that wait. Both take pieces
 * away through `Remove`, which keeps the collision grids in step with the list.
 */
#include "game/play/endless/FoodGroup.h"

#include "framework/core/math/MathUtil.h"
#include "game/model/GameSettings.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/GameEventType.h"
#include "game/play/endless/Field.h"
#include "game/server/PlayState.h"

using Engine::SceneObject;

namespace {

void LogSpawn(FoodType type, Engine::Vec3 position) {
    PlayLog& log = GameService::PLAY_LOG();
    switch (type) {
        case FoodType::Food: return log.AddSpawnFood(position);
        case FoodType::Shield: return log.AddSpawnShield(position);
        case FoodType::Speed: return log.AddSpawnSpeed(position);
        case FoodType::BigFood: return log.AddSpawnScale(position);
        case FoodType::Magnet: return log.AddSpawnMagnet(position);
    }
}

} // namespace

FoodGroup::FoodGroup(SceneObject& parent, Templates templates, const Field& arena, CollisionGroup& grids)
    : canvas(parent), foodTemplates(std::move(templates)), field(arena), collisions(grids) {}

void FoodGroup::Update(float deltaTime) {
    const size_t before = pieces.size();
    // Backwards, because `Remove` erases from the vector and shifts only the pieces already
    // visited.
    for (size_t i = before; i-- > 0;) {
        pieces[i]->Update_(deltaTime);
        if (pieces[i]->isDead()) Remove(i);
    }
    if (pieces.size() < before) ++neededFood;

    if (--foodSpawnTick > 0) return;
    foodSpawnTick = GameSettings::instance().foodSpawnTick;
    // At 60 frames a second, with a check every 10 frames, a delay of 0.5 loses 1/60 per check and
    // so lasts about 5 seconds.
    foodSpawnDelay -= deltaTime;
    if (foodSpawnDelay <= 0 && neededFood > 0) Spawn();
}

void FoodGroup::Spawn() {
    const GameSettings& settings = GameSettings::instance();
    FoodData data;
    data.radius = settings.foodRadius;
    const float reach = field->radius() - settings.foodSize() - settings.spanRadius;
    const auto fits = [&](const CollisionCell* cell) { return collisions.SpawnFood(reach * reach, *cell, data); };
    // The search stops at the first cell that is accepted, so `data` goes on as that call left it.
    // If none is, neither the wait nor the debt changes, and the next check tries again.
    if (std::ranges::none_of(collisions.GetEmptyCellsForFood(), fits)) return;
    CollisionGroup::Jitter(data, settings.foodSpawnJitterSize);

    foodSpawnDelay = settings.foodSpawnDelay;
    --neededFood;
    const FoodType type = CalcItemType();
    // The type is the index, so the templates must stand in the order of `FoodType`.
    Food& piece = *SceneObject::Instantiate(*foodTemplates.at(size_t(type)), &*canvas).GetComponent<Food>();
    piece.Init(data, type);
    pieces.emplace_back(piece);
    LogSpawn(type, piece.position());
}

FoodType FoodGroup::CalcItemType() {
    const GameSettings& settings = GameSettings::instance();
    const float roll = Tavrin::MathUtil::Random();
    const bool mayBeItem = itemSpawnLimit <= 0 && foodHitCount >= settings.foodItemPresentCondition;
    // One roll decides both whether an item comes and which. With 0.1 for speed and 0.25 for the
    // shield, a roll below 0.1 gives speed, one from 0.1 up to 0.25 a shield, and the rest plain
    // food.
    if (!mayBeItem || roll >= std::max(settings.foodItemSpeedProb, settings.foodItemShieldProb)) {
        --itemSpawnLimit;
        return FoodType::Food;
    }
    itemSpawnLimit = settings.foodItemSpawnCondition;
    return roll < settings.foodItemSpeedProb ? FoodType::Speed : FoodType::Shield;
}

void FoodGroup::CheckHit(Engine::Vec3 head) {
    const GameSettings& settings = GameSettings::instance();
    const size_t before = pieces.size();
    for (size_t i = before; i-- > 0;) {
        Food& piece = *pieces[i];
        // However far it has shrunk, it is as easy to reach as a fresh one.
        if (!CollisionGrid::IntersectCircleCircle(head.x, head.y, settings.snakeRadius, piece.x(), piece.y(),
                                                  settings.foodRadius))
            continue;
        // A wait that is over starts anew, so the replacement doesn't pop up at once; one still
        // running is not prolonged.
        if (foodSpawnDelay <= 0) foodSpawnDelay = settings.foodSpawnDelay;
        Dispatch(GameEventType::HitFood, piece.itemCode());
        piece.Sparkle();
        Remove(i);
    }
    if (pieces.size() == before) return;

    // The longer the run and the emptier the arena, the likelier a second piece.
    ++neededFood;
    // The eaten piece no longer counts here. After 10 foods an empty arena compares the roll times
    // e^3, about 20, with 10, which is an even chance; with one piece left it is e^6, about 403,
    // and the chance is some 2.5%.
    if (Tavrin::MathUtil::Random() * std::exp(3 * float(pieces.size()) + 3) < float(foodHitCount)) ++neededFood;
}

void FoodGroup::Remove(size_t index) {
    // The grids are given the piece itself, so this must come before `Dispose` destroys it.
    collisions.RemoveFood(*pieces[index]);
    collisions.SetDirty();
    pieces[index]->Dispose();
    pieces.erase(pieces.begin() + std::ptrdiff_t(index));
}
