/*
 * Places a sprite by its pivot, size and flips, and passes it to the draw list in its colour times
 * the tint.
 */
#include "platform/render/components/SpriteRenderer.h"

#include "platform/assets/Fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, sprite, color, flipX, flipY, mode, size);
}

// A 64 by 32 sprite at 32 pixels per unit is 2 by 1. With its pivot at 0.25, flipping in x makes
// that 0.75, so the left edge is -1.5.
Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vec2 extent = size == Vec2(0) ? sprite->size() / sprite->pixelsPerUnit : size;
    const Vec2 pivot{flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y};
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::DrawShapes(DrawList& list, Color tint) {
    if (!sprite) return;
    if (mode == SpriteMode::Simple && !flipX && !flipY)
        list.AddSprite(*sprite, localBounds(), color * tint);
    else
        list.AddSprite(*sprite, localBounds(), color * tint, {mode, flipX, flipY, artPixelSize()});
}

// Without a sprite, zero also stops the outline loop, whose width is a multiple of this.
float SpriteRenderer::artPixelSize() const {
    return sprite ? 1 / sprite->pixelsPerUnit : 0;
}

} // namespace Engine
