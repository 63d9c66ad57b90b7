/*
 * Dresses the head segment: colour and alpha also reach the target of the eye animation, and Face
 * turns eyes, shield and decoration, each by its own offset from the direction of the neck. Dead
 * swaps the live eyes for the dead ones.
 */
#include "game/play/snake/SnakeHead.h"

#include "framework/ui/animation/SpriteAnimation.h"
#include "framework/ui/animation/SpriteAnimationRandomPlay.h"
#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/render/images/Sprites.h"

void SnakeHead::Describe(Engine::Fields& fields) {
    SnakeBody::Describe(fields);
    ENGINE_FIELDS(fields, sprEye, animEye, sprEyeDead, sprShield, sprDeco);
}

void SnakeHead::OnCreate() {
    ToggleShield(false);
}

void SnakeHead::SetColor(Engine::Color body, Engine::Color eyes) {
    SnakeBody::SetColor(body);
    animEye->target()->color = eyes;
}

void SnakeHead::SetAlpha(float alpha) {
    SnakeBody::SetAlpha(alpha);
    animEye->target()->color.a = alpha;
}

void SnakeHead::SetDeco(int decoId) {
    deco = SnakeDecos::instance()[decoId];
    sprDeco->object().SetActive(hasDeco());
    if (deco) sprDeco->sprite = Engine::Sprites::Find(GameData::GetDecoSprite(decoId));
}

void SnakeHead::Face(float angleBack) {
    const float back = angleBack * Engine::RAD_TO_DEG;
    // The neck lies behind, so a half turn gives the way ahead: a neck at -90 degrees turns the
    // eyes to 90.
    sprEye->SetEulerAngles({0, 0, back + 180});
    if (hasShield()) sprShield->SetEulerAngles({0, 0, back + 90});
    if (deco) sprDeco->object().SetEulerAngles({0, 0, back + float(deco->angle) + 180});
}

void SnakeHead::Blink() {
    if (!animEye->spriteAnimation()->isPlaying()) animEye->Play();
}

void SnakeHead::Dead() {
    dead = true;
    sprEye->SetActive(false);
    // Face turns only the live eyes, so the dead ones must take over their rotation here.
    sprEyeDead->SetRotation(sprEye->rotation());
    sprEyeDead->SetActive(true);
}
