#pragma once

#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

/// One round segment of a snake.
class SnakeBody : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Scales the object so that its disc spans so many gameplay pixels.
    void SetSize(float size);
    void SetColor(Engine::Color color) { sprBody->color = color; }
    virtual void SetAlpha(float alpha) { sprBody->color.a = alpha; }
    void SetSortingOrder(int order) { sprBody->sortingOrder = order; }

    /// In world units, within the parent.
    Engine::Vec3 position() const { return object().localPosition(); }
    void SetPosition(Engine::Vec3 position) { object().SetLocalPosition(position); }
    /// In gameplay pixels.
    float x() const;
    float y() const;

protected:
    Engine::Ref<Engine::SpriteRenderer> sprBody;
};

/// The stage snake's segments are no different.
using SnakeBodyT2 = SnakeBody;
