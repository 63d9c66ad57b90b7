/*
 * Runs the life of one piece on a single easing routine, which serves both growing in and
 * shrinking. Until the piece has spawned its clock stands still; then each level's time runs out,
 * the level drops, and the radius eases to the new size before the clock starts again. `Init`
 * leaves the radius and the state flags alone, so it expects a freshly made piece.
 */
#include "game/play/endless/Food.h"

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"

void Food::Describe(Engine::Fields& fields) {
    fields.Add("sprBody", sprBody).Required();
    ENGINE_FIELDS(fields, effect);
}

void Food::Init(const FoodData& data, FoodType kind) {
    type = kind;
    ground = data.cells;
    lifeTime = GameSettings::instance().foodLifeTime;
    level = GameSettings::instance().foodLifeLevel;
    object().SetLocalPosition(Vector3Extension::ToUnitPosition({data.x, data.y, 0}));
    SetSize(0.01f);
}

void Food::Update_(float deltaTime) {
    const GameSettings& settings = GameSettings::instance();
    if (!isSpawned) {
        isSpawned = EaseRadiusTo(settings.foodRadius, settings.foodPresentSpeed * deltaTime);
        return;
    }
    lifeTime -= deltaTime;
    if (lifeTime > 0) return;
    if (!isDec) {
        isDec = true;
        // The level drops before the shrinking starts, so a piece eaten meanwhile already counts
        // as the lower one, and at 0 it is dead at once.
        --level;
    } else if (EaseRadiusTo(settings.foodRadius / float(settings.foodLifeLevel) * float(level),
                            settings.foodResizeSpeed * deltaTime)) {
        isDec = false;
        lifeTime = settings.foodLifeTime;
    }
}

bool Food::EaseRadiusTo(float target, float share) {
    // Unclamped, a run of long frames would swing it ever further past the target.
    radius += (target - radius) * std::min(share, 1.f);
    // Easing alone would only creep towards the target, so the last bit is a snap.
    const bool arrived = std::abs(target - radius) <= 0.03f;
    if (arrived) radius = target;
    SetSize(2 * radius);
    return arrived;
}

void Food::SetSize(float size) {
    object().SetLocalScale(Engine::Vec3(size / sprBody->sprite->size().x));
}

void Food::Sparkle() {
    // It hangs on the piece's parent, since the piece itself is destroyed right after being eaten.
    if (effect) Engine::SceneObject::Instantiate(*effect, object().parent()).SetLocalPosition(position());
}

float Food::x() const {
    return Vector3Extension::ToPixelPosition(position()).x;
}

float Food::y() const {
    return Vector3Extension::ToPixelPosition(position()).y;
}
