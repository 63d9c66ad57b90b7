/*
 * Gives stage pieces their small visible and audible signals: a light that follows a collider, a
 * dial that follows a timer, effects left behind by a vanished object, and a ripple that tweens
 * itself away.
 */
#include "game/play/stage/pieces/Signs.h"

#include "framework/ui/sound/SoundUtil.h"
#include "game/play/stage/behaviours/Behaviours.h"
#include "game/play/stage/pieces/Wall.h"
#include "platform/assets/Fields.h"
#include "platform/assets/Templates.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/render/DrawList.h"
#include "platform/render/components/SpriteRenderer.h"

using Engine::SceneObject;
using Engine::Vec2;

void PadLight::Describe(Engine::Fields& fields) {
    fields.Add("collider2D", collider2D).Required();
    fields.Add("lit", lit).Required();
}

void PadLight::OnLateFrame() {
    // The exchange stores the new state first, so the object is switched only on a frame when the
    // collider's state differs from the last one seen.
    if (std::exchange(wasTouchable, collider2D->enabled()) != collider2D->enabled()) lit->SetActive(wasTouchable);
}

void TimerDial::Describe(Engine::Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("timer", timer).Required();
    ENGINE_FIELDS(fields, radius, width, color);
}

void TimerDial::DrawShapes(Engine::DrawList& list, Engine::Color tint) {
    std::vector<Engine::LinePoint> arc;
    // The arc runs counter-clockwise from the top. With half the time left it spans 90 to 270
    // degrees, the left half, so the gap opens at the top and grows clockwise.
    for (Vec2 point : Line{.radius = radius, .angles = {90, 90 + 360 * timer->remainingShare()}}.Flatten())
        arc.push_back({point, width, color * tint});
    list.AddLine(arc);
}

void Farewell::Describe(Engine::Fields& fields) {
    fields.Add("effect", effect).Required();
    fields.Add("sound", sound).Names("sound");
}

void Farewell::OnDisable() {
    // Only being switched off counts: not going with the whole stage.
    SceneObject* parent = object().parent();
    // An object's own flag stays on when only an ancestor is switched off, which tells the two
    // cases apart.
    if (!wasSeen || object().activeSelf() || !parent || !parent->activeInHierarchy()) return;
    const Wall* wall = object().GetComponent<Wall>();
    // A wall gets about one effect for each unit of length: 3.6 gives 1 + 3 = 4 places. Other
    // objects get one at their origin.
    for (Vec2 place : wall ? wall->line.Spread(1 + int(wall->line.length())) : std::vector{Vec2(0)})
        SceneObject::Instantiate(*effect, parent).SetPosition(object().TransformPoint({place, 0}));
    if (!sound.empty()) Tavrin::SoundUtil::PlaySFX(sound);
}

void Ripple::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, seconds, growth);
}

void Ripple::OnCreate() {
    const Engine::Ref sprite = object().GetComponent<Engine::SpriteRenderer>();
    // The starting scale and alpha are captured, so each step is worked out from them and does not
    // build on the step before.
    const auto show = [this, sprite, scale = object().localScale(), alpha = sprite->color.a](float share) {
        object().SetLocalScale(scale * std::lerp(1.f, growth, share));
        sprite->color.a = alpha * (1 - share);
    };
    Engine::Tweens::Number(0, 1, seconds, {this, show}).OnComplete({&object(), &SceneObject::Destroy});
}
