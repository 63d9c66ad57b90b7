/*
 * Splits text at line breaks and lays the lines out around the object, measuring each with the
 * default font. `localBounds` and `DrawShapes` share `LeftEdge`, so bounds and glyphs align alike.
 */
#include "platform/render/components/TextRenderer.h"

#include "platform/assets/Fields.h"
#include "platform/base/text/Text.h"
#include "platform/render/DrawList.h"
#include "platform/render/text/Font.h"

namespace Engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, text, size, color, alignment, outlineWidth, outlineColor);
}

Rect TextRenderer::localBounds() const {
    float width = 0, height = 0;
    for (const std::string& line : Text::Split(text, "\n")) {
        width = std::max(width, Font::Default().Measure(line, size));
        height += Font::Default().LineHeight(size);
    }
    return {LeftEdge(width), -height / 2, width, height};
}

void TextRenderer::DrawShapes(DrawList& list, Color tint) {
    const Font& font = Font::Default();
    const std::vector<std::string> lines = Text::Split(text, "\n");
    const auto addLines = [&](const TextStyle& style) {
        // Centres the block by its capitals. Three lines of height 1 with capitals of 0.7 have
        // baselines at 0.65, -0.35 and -1.35.
        float baseline = ((float(lines.size()) - 1) * font.LineHeight(size) - font.CapHeight(size)) / 2;
        for (const std::string& line : lines) {
            list.AddText(font, line, {LeftEdge(font.Measure(line, size)), baseline}, style);
            baseline -= font.LineHeight(size);
        }
    };
    // The outline goes first, to lie beneath the text, and takes the text's alpha so that both
    // fade together.
    if (outlineWidth > 0) addLines({size, outlineColor * tint * WHITE.WithAlpha(color.a), 0, outlineWidth});
    addLines({size, color * tint});
}

float TextRenderer::LeftEdge(float lineWidth) const {
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? -lineWidth / 2 : -lineWidth;
}

} // namespace Engine
