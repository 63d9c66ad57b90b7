/*
 * Turns the number of foods eaten into the arena's zoom, and the zoom into object scales, a radius
 * and a wall test. A new count moves only the target; each update eases the current scale towards
 * it and then refits the objects. `radius` therefore lags behind `targetRadius` while a zoom is
 * under way.
 */
#include "game/play/endless/Field.h"

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"
#include "game/play/GameEventType.h"
#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/widgets/WidgetRoot.h"

using Engine::Vec3;
using Engine::WidgetRoot;

namespace {

constexpr float ZOOM_RATE = 5;

} // namespace

void Field::Describe(Engine::Fields& fields) {
    fields.Add("bg", bg).Required();
}

void Field::Init() {
    scale = targetScale = GameSettings::instance().fieldInitialScale;
    Fit();
}

void Field::UpdateFoodCount(int amount) {
    const GameSettings& settings = GameSettings::instance();
    const float room = settings.fieldInitialScale - settings.fieldScaleMin;
    // Without food this is the initial scale, and it nears the minimum by ever smaller steps. From
    // 1 down to 0.5 with a K of 0.1, ten foods give 0.5 + 0.5 * e^-1, about 0.68.
    targetScale = settings.fieldScaleMin + room * std::exp(-settings.fieldScalingK * float(amount));
}

void Field::Update_(float deltaTime) {
    // Capped at 1, so that a frame longer than 0.2 s lands on the target instead of passing it.
    scale += (targetScale - scale) * std::min(deltaTime * ZOOM_RATE, 1.f);
    Fit();
}

void Field::Fit() {
    const WidgetRoot* interface = WidgetRoot::first();
    const float screenFactor = interface ? WidgetRoot::CANVAS.y / interface->visibleSize().y : 1;
    if (object().localScale().x == screenFactor * scale) return;
    object().SetLocalScale(Vec3(screenFactor * scale));
    // The inverse cancels the zoom of the parent, so the well keeps its size on the screen.
    bg->object().SetLocalScale(Vec3(1 / scale));
}

void Field::CheckHit(Vec3 head) const {
    if (glm::length(head) > radius() - GameSettings::instance().snakeRadius + WALL_SLACK)
        Dispatch(GameEventType::HitField);
}

float Field::radius() const {
    return Constants::VIEW_SIZE / scale / 2;
}

float Field::targetRadius() const {
    return Constants::VIEW_SIZE / targetScale / 2;
}
