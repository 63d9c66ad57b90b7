/*
 * Keeps a value from 0 to 1 and, at layout, turns its span into the fill or the drawn region of
 * the foreground, then moves the thumb to the growing end. `SetValue` only stores and notifies.
 */
#include "platform/widgets/controls/ProgressBar.h"

#include "platform/widgets/visuals/Image.h"

namespace Engine {

void ProgressBar::Describe(Fields& fields) {
    fields.Add("value", amount);
    ENGINE_FIELDS(fields, foreground, background, thumb, direction, inverted, onChange);
}

void ProgressBar::SetValue(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    value = value > 0 ? std::min(value, 1.f) : 0;
    if (std::exchange(amount, value) != value) onChange.Invoke();
}

void ProgressBar::OnLayout() {
    if (!foreground) return;
    // Vertical at 0.3: the span {0, 0.3} turns into {1, 0.7}, so `least` is 0.7, `length` 0.3, and
    // the thumb sits at 0.7.
    const Vec2 grown = growsBackward() ? 1.f - span() : span();
    const float least = std::min(grown.x, grown.y), length = std::abs(grown.y - grown.x);
    if (auto* image = dynamic_cast<Image*>(foreground.get()); image && image->type == Image::Type::Filled)
        image->fillAmount = amount;
    else
        foreground->drawRegion =
            direction == Direction::Horizontal ? Rect{least, 0, length, 1} : Rect{0, least, 1, length};

    if (!thumb) return;
    const Rect track = foreground->rect();
    Vec2 end = track.center();
    const int axis = AxisOf(direction);
    end[axis] = track.min()[axis] + track.size()[axis] * grown.y;
    thumb->SetPosition(foreground->object().TransformPoint({end, 0}));
}

} // namespace Engine
