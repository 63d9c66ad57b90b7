#pragma once

#include "platform/widgets/Widget.h"

namespace Engine {

/// A rounded box in flat colour, sharp at any size: the stuff of buttons, cards, pills and bars.
class Plate : public Widget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Limited to half the shorter side, so a large one makes a pill or a disc.
    float radius = 36;
    /// The height of a darker edge along the bottom, within the rectangle.
    float lip = 0;
    /// By default a shade of `color`.
    std::optional<Color> lipColor;
    /// Adds a light streak along the top.
    bool gloss = false;
    /// Above zero, only an outline of this width is drawn.
    float stroke = 0;
};

} // namespace Engine
