#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tavrin {

/// Lets gameplay size a sprite, and read its place, in pixels rather than world units.
/// The sprite is measured once, at creation: one that is swapped in later keeps those measures.
class SpriteObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the renderer on the same object. It must have a sprite.
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Vec2 pixelSize;
    Engine::Vec2 unitSize;
    /// Pixels to a unit, and units to a pixel. Writing them rescales nothing.
    float PPU = 0;
    float UPP = 0;

    /// Local, in world units.
    Engine::Vec3 position() const;
    void SetPosition(Engine::Vec3 position);
    /// Local, in pixels.
    float x() const { return position().x * PPU; }
    float y() const { return position().y * PPU; }

    /// In pixels; zero until one of them is set.
    float radius() const { return diameter / 2; }
    float size() const { return diameter; }
    void SetRadius(float radius) { SetSize(radius * 2); }
    /// Scales the object evenly, so that the sprite is that many pixels wide.
    void SetSize(float size);

    void SetColor(Engine::Color color);
    /// Destroys the object at once.
    void Dispose();

protected:
    void OnCreate() override { Measure(); }

private:
    void Measure();

    float diameter = 0;
};

} // namespace Tavrin
