#pragma once

#include <string>

#include "platform/render/components/Renderer.h"

namespace Engine {

/// Draws text in the world, in the default font. Its lines are centred on the object from top to bottom.
class TextRenderer : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    void Describe(Fields& fields) override;

    std::string text;
    /// In local units.
    float size = 0.4f;
    Color color;
    Alignment alignment = Alignment::Center;
    float outlineWidth = 0;
    Color outlineColor = BLACK;

    Rect localBounds() const override;

protected:
    void DrawShapes(DrawList& list, Color tint) override;

private:
    float LeftEdge(float lineWidth) const;
};
ENGINE_ENUM(TextRenderer::Alignment, Left, Center, Right)

} // namespace Engine
