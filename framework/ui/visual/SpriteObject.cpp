/*
 * Converts between a sprite's pixels and world units, using measures that Measure takes once and
 * the other methods rely on. The setters call it themselves, so they also work before the creation
 * step.
 */
#include "framework/ui/visual/SpriteObject.h"

#include <stdexcept>

#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"

namespace Tavrin {

void SpriteObject::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, sprite);
    fields.AddAction("Dispose", {this, &SpriteObject::Dispose});
    fields.AddAction("SetSize", this, &SpriteObject::SetSize);
    fields.AddAction("SetRadius", this, &SpriteObject::SetRadius);
    fields.AddAction("SetColor", this, &SpriteObject::SetColor);
}

Engine::Vec3 SpriteObject::position() const {
    return object().localPosition();
}

void SpriteObject::SetPosition(Engine::Vec3 position) {
    object().SetLocalPosition(position);
}

void SpriteObject::SetSize(float size) {
    Measure(); // An object that has never been active has not had its creation step.
    diameter = size;
    // The width alone sets the scale of all three axes: a sprite 200 pixels wide, sized to 50,
    // gets 0.25 and keeps its proportions.
    object().SetLocalScale(Engine::Vec3(size / pixelSize.x));
}

void SpriteObject::SetColor(Engine::Color color) {
    Measure();
    sprite->color = color;
}

void SpriteObject::Dispose() {
    object().DestroyNow();
}

void SpriteObject::Measure() {
    // A positive width marks the work as done. A failed attempt throws before any measure is
    // written, so a later call tries again.
    if (pixelSize.x > 0) return;
    if (!sprite) sprite = object().GetComponent<Engine::SpriteRenderer>();
    if (!sprite || !sprite->sprite) throw std::logic_error(object().path() + " has no sprite to measure");
    PPU = sprite->sprite->pixelsPerUnit;
    UPP = 1 / PPU;
    pixelSize = sprite->sprite->size();
    unitSize = pixelSize / PPU;
}

} // namespace Tavrin
