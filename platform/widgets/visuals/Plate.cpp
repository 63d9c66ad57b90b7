#include "platform/widgets/visuals/Plate.h"

#include "platform/widgets/Painter.h"

namespace Engine {
namespace {

/// Darker and a little richer, as a shadow on that colour would be.
Color ShadeOf(Color color) {
    const auto shade = [](float channel) { return channel * (0.52f + 0.27f * channel); };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

} // namespace

void Plate::Describe(Fields& fields) {
    Widget::Describe(fields);
    ENGINE_FIELDS(fields, radius, lip, lipColor, gloss, stroke);
}

void Plate::Draw(Painter& painter) {
    Rect face = drawRect();
    if (lip > 0 && stroke <= 0) {
        // Only as much lip as shows is drawn, so that it does not shine through a fading face.
        const float round = std::min(radius, std::min(face.width, face.height - lip) / 2);
        const Rect under{face.x, face.y, face.width, std::min(face.height, lip + 2 * round)};
        painter.AddRounded(under, round, lipColor.value_or(ShadeOf(color)));
        face.y += lip;
        face.height -= lip;
    }
    painter.AddRounded(face, radius, color, stroke);
    if (gloss) {
        const float height = std::min(face.height * 0.1f, 14.f);
        const float margin = std::min(radius, face.height / 2) * 0.7f;
        const Rect streak{face.x + margin, face.max().y - 1.8f * height, face.width - 2 * margin, height};
        painter.AddRounded(streak, height, WHITE.WithAlpha(0.3f * color.a));
    }
}

} // namespace Engine
