/*
 * Moves an object's position, scale, angles, alpha or colour as a tween runs. The base's Apply
 * blends `from` and `to` by the eased share and hands the result to SetValue; value() reads the
 * property back when a tweener takes its start or end from the object. Tint and alpha are looked
 * up afresh on each call, and without a component to hold them reads give a default and writes do
 * nothing.
 */
#include "platform/widgets/tweeners/ValueTweeners.h"

#include "platform/render/components/SpriteRenderer.h"
#include "platform/widgets/Widget.h"

namespace Engine {
namespace {

Color* TintOf(const SceneObject& object) {
    if (auto* widget = object.GetComponent<Widget>()) return &widget->color;
    auto* renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? &renderer->color : nullptr;
}

float* AlphaOf(const SceneObject& object) {
    if (auto* area = object.GetComponent<Area>()) return &area->alpha;
    Color* tint = TintOf(object);
    return tint ? &tint->a : nullptr;
}

} // namespace

void PositionTweener::Describe(Fields& fields) {
    ValueTweener::Describe(fields);
    ENGINE_FIELDS(fields, worldSpace, relative);
}

Vec3 PositionTweener::value() const {
    return relative ? offset : worldSpace ? object().position() : object().localPosition();
}

void PositionTweener::SetValue(Vec3 value) {
    // std::exchange stores the new offset and returns the last one, so the object moves by the
    // difference alone: from 10 to 15 adds 5. A move made by something else in between is kept.
    if (relative)
        object().SetLocalPosition(object().localPosition() + (value - std::exchange(offset, value)));
    else if (worldSpace)
        object().SetPosition(value);
    else
        object().SetLocalPosition(value);
}

Vec3 ScaleTweener::value() const {
    return object().localScale();
}

void ScaleTweener::SetValue(Vec3 value) {
    // Two authored numbers leave z at zero, which would flatten the world matrix for good.
    object().SetLocalScale({value.x, value.y, value.z == 0 ? 1 : value.z});
}

PopTweener::PopTweener() {
    from = Vec3(0.8f);
    duration = 0.2f;
    ease = Ease::OutBack;
}

void PopTweener::Apply(float eased, bool finished) {
    ScaleTweener::Apply(eased, finished);
    // OutBack overshoots, which suits the scale but not alpha: at 1.1 the default scale is 0.8 *
    // -0.1 + 1.1 = 1.02, while alpha stays at 1.
    if (float* alpha = AlphaOf(object())) *alpha = Clamp01(eased);
}

Vec3 RotationTweener::value() const {
    return object().localEulerAngles();
}

void RotationTweener::SetValue(Vec3 value) {
    object().SetLocalEulerAngles(value);
}

float AlphaTweener::value() const {
    const float* alpha = AlphaOf(object());
    return alpha ? *alpha : 1;
}

void AlphaTweener::SetValue(float value) {
    if (float* alpha = AlphaOf(object())) *alpha = Clamp01(value);
}

Color ColorTweener::value() const {
    const Color* tint = TintOf(object());
    return tint ? *tint : WHITE;
}

void ColorTweener::SetValue(Color value) {
    if (Color* tint = TintOf(object())) *tint = value;
}

} // namespace Engine
