#pragma once

#include "platform/render/components/SpriteRenderer.h"

namespace Tavrin {

/// Outlines a sprite while it is enabled, and gives the renderer its own material back afterwards.
class SpriteOutlineDetail : public Engine::Component {
public:
    /// Shared by all outlines, which keep their size and colour in their renderers' overrides.
    static Engine::MaterialPtr DEFAULT_MATERIAL();

    void Describe(Engine::Fields& fields) override;

    /// By default the one on the same object.
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    /// In pixels of the sprite.
    float outlineSize = 1;
    Engine::Color color;

    void UpdateOutline(float outline);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::MaterialPtr mat;
};

} // namespace Tavrin
