#include "framework/ui/widgets/controls/UIRoundSprite.h"

#include <cmath>

using namespace Engine;

namespace Tavrin {

void UIRoundSprite::Describe(Fields& fields) {
    Image::Describe(fields);
    ENGINE_FIELDS(fields, round);
}

void UIRoundSprite::Fill(Quads& quads) const {
    const Rect box = spriteRect();
    if (type != Type::Simple || round <= 0 || box.width <= 0) return Image::Fill(quads);

    constexpr int MOST_SEGMENTS = 20;
    const int segments = std::min(CeilToInt(round / 2), MOST_SEGMENTS);
    // How far a point of the arc lies in from the side, and in from the top or bottom.
    const auto inset = [&](int i) {
        if (i == segments) return Vec2(round, 0);
        const float cosine = std::cos((float(i) * 90 / float(segments) - 180) * DEG_TO_RAD);
        return round * Vec2(1 + cosine, 1 - std::sqrt(1 - cosine * cosine));
    };
    const auto add = [&](Vec2 corner, Vec2 by) {
        const Vec2 inward = by * (1.f - 2.f * corner);
        quads.Add(box.min() + box.size() * corner + inward, corner + inward / box.width, color);
    };
    const auto addBand = [&](float side) {
        for (int i = 0; i < segments; ++i) {
            add({side, 0}, inset(i));
            add({side, 1}, inset(i));
            add({side, 1}, inset(i + 1));
            add({side, 0}, inset(i + 1));
        }
    };

    addBand(0);
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) add(corner, {round, 0});
    addBand(1);
}

} // namespace Tavrin
