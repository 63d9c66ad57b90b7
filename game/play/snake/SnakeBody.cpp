/*
 * Scales a segment by the wanted width over its sprite's width, and converts its local position to
 * gameplay pixels.
 */
#include "game/play/snake/SnakeBody.h"

#include "game/model/Constants.h"
#include "platform/assets/Fields.h"

void SnakeBody::Describe(Engine::Fields& fields) {
    fields.Add("sprBody", sprBody).Required();
}

void SnakeBody::SetSize(float size) {
    object().SetLocalScale(Engine::Vec3(size / sprBody->sprite->size().x));
}

float SnakeBody::x() const {
    return position().x * Constants::PPU;
}

float SnakeBody::y() const {
    return position().y * Constants::PPU;
}
