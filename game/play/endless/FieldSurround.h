#pragma once

#include "platform/render/components/Renderer.h"

/// The night around the arena: a gradient with a round hole, which hides what overhangs the wall.
class FieldSurround : public Engine::Renderer {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void DrawShapes(Engine::DrawList& list, Engine::Color tint) override;

private:
    /// Of the hole.
    float radius = 1;
    /// The gradient runs from this far above the middle to as far below it.
    float reach = 2;
    Engine::Color topColor, bottomColor;
};
