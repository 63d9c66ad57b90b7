#pragma once

#include "platform/widgets/controls/Slider.h"

namespace Engine {

/// A slider whose foreground is a handle that travels along the bar.
class ScrollBar : public Slider {
public:
    void Describe(Fields& fields) override;

    /// The handle's share of the bar.
    float barSize = 1;

protected:
    Vec2 span() const override;
    float ValueAt(float fraction) const override;

private:
    float handleShare() const;
};

} // namespace Engine
