#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/components/Renderer.h"

namespace Engine {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    SpritePtr sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteMode mode = SpriteMode::Simple;
    /// In local units. Zero is the sprite's natural size.
    Vec2 size;

    Rect localBounds() const override;

protected:
    void DrawShapes(DrawList& list, Color tint) override;
    float artPixelSize() const override;
};

} // namespace Engine
