/*
 * Reads TrueType files through stb_truetype, and gives text measures and glyph coverage. `Find`
 * keeps each font for the life of the program, with its file's bytes and its caches of glyphs and
 * kerning in a `Face`. Measures are stored for an em of 1 and multiplied by the size asked for.
 * Even the const methods fill the caches, so calls on one font must not overlap between threads.
 * `Rasterize` keeps no result: each call draws the glyph again.
 */
#include "platform/render/text/Font.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/assets/Assets.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_FONT = "Quicksand-Bold";

std::optional<fs::path> FindFontFile(const std::string& file) {
    // Packaged fonts win over the system's.
    if (auto packaged = Assets::Find("fonts/" + file)) return packaged;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code, a missing folder is an empty walk and does not throw.
        std::error_code missing;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing))
            if (entry.path().filename() == file) return entry.path();
    }
    return std::nullopt;
}

/// Stamps a disc on each pixel of the glyph's edge. Its margin is at least the radius.
void Thicken(Font::Coverage& glyph, float radius) {
    // Edges are found on this copy; pixels stamped a moment ago would otherwise count as edge and
    // be stamped again.
    const std::vector<uint8_t> plain = glyph.values;
    const int reach = CeilToInt(radius), width = glyph.size.x;
    // Skipping the margin, which is blank, keeps neighbours and stamps within the array.
    for (int y = reach; y < glyph.size.y - reach; ++y) {
        for (int x = reach; x < width - reach; ++x) {
            const int at = x + y * width;
            // The bitwise "and" is 255 only when all four neighbours are fully covered.
            const bool inner = (plain[at - 1] & plain[at + 1] & plain[at - width] & plain[at + width]) == 255;
            if (!plain[at] || inner) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // With radius 1.5, a full pixel gives 1.5 + 1 - 2 = 0.5 at distance 2, stored
                    // as 127, and full cover at distance 1. A fainter edge pixel reaches less far,
                    // which keeps the outline smooth.
                    const float cover = radius + plain[at] / 255.f - std::sqrt(float(dx * dx + dy * dy));
                    uint8_t& value = glyph.values[at + dx + dy * width];
                    value = std::max(value, uint8_t(Clamp01(cover) * 255));
                }
            }
        }
    }
}

} // namespace

/// The font file, with its measures in ems.
struct Font::Face {
    struct Glyph {
        int index;
        float advance;
    };

    const Glyph& Find(char32_t character) {
        // The map does not move its elements when it grows, so the reference given out stays good.
        const auto [entry, isNew] = glyphs.try_emplace(character);
        if (!isNew) return entry->second;
        int index = stbtt_FindGlyphIndex(&info, int(character));
        // Index 0 means that the font lacks the character. Control characters and the no-break
        // space become a space, others a question mark.
        if (!index) index = stbtt_FindGlyphIndex(&info, character <= ' ' || character == 0xA0 ? ' ' : '?');
        int advance = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, nullptr);
        return entry->second = {index, float(advance) * em};
    }

    // `info` points into these bytes, so they must not change or move while the face lives.
    std::string bytes;
    stbtt_fontinfo info{};
    float em = 0, ascent = 0, descent = 0, capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    // The key has the left character in its upper 32 bits and the right one in its lower.
    std::unordered_map<uint64_t, float> kerning;
};

Font::Font(std::string name, std::string bytes) : fontName(std::move(name)), face(new Face{std::move(bytes)}) {
    const auto* start = reinterpret_cast<const unsigned char*>(face->bytes.data());
    // The header alone takes 12 bytes, so less is refused before anything reads it. A single font
    // starts at offset 0; a collection does not, and is refused.
    if (face->bytes.size() < 12 || stbtt_GetFontOffsetForIndex(start, 0) != 0 || !stbtt_InitFont(&face->info, start, 0))
        throw AssetError("The font " + fontName + " cannot be read");
    int ascent = 0, descent = 0, capHeight = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, nullptr);
    stbtt_GetCodepointBox(&face->info, 'H', nullptr, nullptr, nullptr, &capHeight);
    // The scale from font units to ems. At 1000 units to the em, an ascent of 800 becomes 0.8,
    // which is 16 at size 20.
    face->em = stbtt_ScaleForMappingEmToPixels(&face->info, 1);
    face->ascent = float(ascent) * face->em;
    // Font files give the descent as negative, below the baseline.
    face->descent = float(-descent) * face->em;
    face->capHeight = float(capHeight) * face->em;
}

// Defined here because deleting the `Face` needs its full type.
Font::~Font() = default;

const Font& Font::Default() {
    static const Font* font = Find(DEFAULT_FONT);
    if (!font) throw AssetError("The font Quicksand is not installed");
    return *font;
}

const Font* Font::Find(const std::string& name) {
    if (name.empty()) return &Default();
    // Not destroyed at exit, so pointers to fonts hold to the end.
    static auto& fonts = *new std::map<std::string, std::unique_ptr<Font>>;
    // An unknown name leaves a null entry, so the folders are searched once for each name.
    const auto [entry, isNew] = fonts.try_emplace(name);
    if (const auto file = isNew ? FindFontFile(name + ".ttf") : std::nullopt)
        entry->second.reset(new Font(name, Files::Read(*file).value_or("")));
    return entry->second.get();
}

float Font::Ascent(float size) const {
    return face->ascent * size;
}

float Font::Descent(float size) const {
    return face->descent * size;
}

float Font::CapHeight(float size) const {
    return face->capHeight * size;
}

bool Font::HasGlyph(char32_t character) const {
    // Asks the font file directly, since `Face::Find` would answer with the replacement glyph.
    return stbtt_FindGlyphIndex(&face->info, int(character)) != 0;
}

float Font::Advance(char32_t character, float size) const {
    return face->Find(character).advance * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const auto [entry, isNew] = face->kerning.try_emplace(uint64_t(left) << 32 | right);
    if (isNew)
        entry->second =
            float(stbtt_GetGlyphKernAdvance(&face->info, face->Find(left).index, face->Find(right).index)) * face->em;
    return entry->second * size;
}

float Font::Measure(std::string_view line, float size, float spacing) const {
    float width = 0;
    char32_t previous = 0;
    for (char32_t character : Text::ToCodePoints(line)) {
        // Spacing goes between characters only: three of them with a spacing of 2 gain 4.
        if (previous) width += Kerning(previous, character, size) + spacing;
        width += Advance(character, size);
        previous = character;
    }
    return width;
}

Font::Coverage Font::Rasterize(char32_t character, float size, float shift, float thicken) const {
    const int index = face->Find(character).index;
    const float scale = face->em * size;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&face->info, index, scale, scale, shift, 0, &left, &top, &right, &bottom);
    const Vec2i ink{right - left, bottom - top};
    // A space has no ink and gives an empty coverage.
    if (ink.x <= 0 || ink.y <= 0 || stbtt_IsGlyphEmpty(&face->info, index)) return {};

    const int margin = std::max(0, CeilToInt(thicken));
    // stb_truetype counts downwards, so the sign of `bottom` flips. With a bottom of 3 and a
    // margin of 1 the offset is -4, and ink 10 wide becomes 12.
    Coverage glyph{Vec2i(left, -bottom) - margin, ink + 2 * margin};
    glyph.values.resize(size_t(glyph.size.x) * glyph.size.y);
    // The rasteriser writes from the top row down, so it starts at our last row and strides backwards.
    uint8_t* topRow = &glyph.values[size_t(margin + ink.y - 1) * glyph.size.x + margin];
    stbtt_MakeGlyphBitmapSubpixel(&face->info, topRow, ink.x, ink.y, -glyph.size.x, scale, scale, shift, 0, index);
    if (margin) Thicken(glyph, thicken);
    return glyph;
}

} // namespace Engine
