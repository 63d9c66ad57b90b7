#pragma once

#include "platform/widgets/Widget.h"

namespace Engine {

/// Draws the particles of the `ParticleEmitter` on its object as a part of the panel: at its depth, faded and clipped.
class ParticleWidget : public Widget {
public:
    void Draw(Painter& painter) override;
};

} // namespace Engine
