#pragma once

#include "platform/widgets/visuals/Image.h"

namespace Tavrin {

/// An image whose corners are cut round, as long as its type is simple.
class UIRoundSprite : public Engine::Image {
public:
    void Describe(Engine::Fields& fields) override;
    void Fill(Engine::Quads& quads) const override;

    /// The corners' radius. Above half a side, they overlap.
    float round = 0;
};

} // namespace Tavrin
