#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace Engine {

/// A typeface. It needs no device. `size` is the height of the em, and all measures are in the same unit as it.
class Font {
public:
    /// Quicksand Bold.
    static const Font& Default();
    /// "<name>.ttf" under "fonts" in the assets, or among the system's fonts. "" is the default. Null when unknown.
    static const Font* Find(const std::string& name);
    ~Font();

    const std::string& name() const { return fontName; }

    /// From the baseline up to the top of a line, and down to its bottom. Both are positive.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }
    /// The height of capitals and digits: centre on this for text that looks centred.
    float CapHeight(float size) const;

    /// A character that the font lacks is measured and drawn as a question mark.
    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character, float size) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, float size) const;
    /// The width of one line of UTF-8 text, with `spacing` more between its characters.
    float Measure(std::string_view line, float size, float spacing = 0) const;

    /// How much of each pixel a glyph covers, row by row from the bottom.
    struct Coverage {
        /// From the pen to the lower left corner.
        Vec2i offset;
        Vec2i size;
        std::vector<uint8_t> values;
    };
    /// All in pixels. `shift` moves the glyph right by a part of one, and `thicken` grows it on every side.
    Coverage Rasterize(char32_t character, float size, float shift, float thicken) const;

private:
    struct Face;
    Font(std::string name, std::string bytes);

    std::string fontName;
    std::unique_ptr<Face> face;
};

} // namespace Engine
