#pragma once

#include "platform/render/components/Renderer.h"

namespace Tavrin {

/// Sets the block size of a cover whose material has the effect `Pixelate`, for every user of that material.
class CoverPixelateSimple : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the one on the same object.
    Engine::Ref<Engine::Renderer> renderer;
    /// The side of a block, in pixels of the screen.
    float size = 10;

    void UpdateSize();

protected:
    void OnEnable() override { UpdateSize(); }
};

} // namespace Tavrin
