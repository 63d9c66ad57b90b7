/*
 * Draws a texture held by shared pointer, tinted by the widget's colour.
 */
#include "platform/widgets/visuals/TextureImage.h"

#include "platform/render/DrawList.h"
#include "platform/widgets/Painter.h"

namespace Engine {

void TextureImage::Describe(Fields& fields) {
    Widget::Describe(fields);
    ENGINE_FIELDS(fields, texture, uvRect, keepAspect);
}

void TextureImage::Draw(Painter& painter) {
    if (!texture) return;
    // The shown part sets the shape: half the width of a 200 by 100 texture is fitted as 100 by
    // 100.
    const Rect box = keepAspect ? FitInside(drawRect(), Vec2(texture->size()) * uvRect.size()) : drawRect();
    painter.list.AddTexture(*texture, box, painter.Faded(color), uvRect);
}

} // namespace Engine
