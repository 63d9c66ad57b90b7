#include "platform/widgets/controls/ScrollBar.h"

namespace Engine {

void ScrollBar::Describe(Fields& fields) {
    Slider::Describe(fields);
    ENGINE_FIELDS(fields, barSize);
}

float ScrollBar::handleShare() const {
    // However long the list, the handle stays large enough to see and to catch.
    constexpr float LEAST_SHARE = 0.08f;
    return std::clamp(barSize, LEAST_SHARE, 1.f);
}

Vec2 ScrollBar::span() const {
    const float start = value() * (1 - handleShare());
    return {start, start + handleShare()};
}

float ScrollBar::ValueAt(float fraction) const {
    return InverseLerp(handleShare() / 2, 1 - handleShare() / 2, fraction);
}

} // namespace Engine
