#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Device.h"
#include "platform/render/Material.h"
#include "platform/render/images/Sprite.h"

namespace Engine {

class Font;

enum class SpriteMode { Simple, Sliced, Tiled };
ENGINE_ENUM(SpriteMode, Simple, Sliced, Tiled)

/// How a sprite fills its rectangle.
struct SpriteStyle {
    SpriteMode mode = SpriteMode::Simple;
    bool flipX = false;
    bool flipY = false;
    /// Local units for one pixel of the sprite: the size of borders and tiles. Borders that do not fit shrink evenly.
    float pixelSize = 1;
    /// The part of the rectangle that shows, in fractions of it, as for a filling bar.
    Rect visible{0, 0, 1, 1};
    /// Multiplied in, from the bottom edge to the top edge.
    Color bottomTint;
    Color topTint;
};

struct TextStyle {
    float size = 40;
    Color color;
    float spacing = 0;
    /// Grows each glyph on every side. Text drawn thickened and then plain has an outline.
    float thicken = 0;
};

struct Vertex {
    Vec2 position;
    /// From (0, 0) at the sprite's lower left corner to (1, 1).
    Vec2 uv;
    Color color;
};

/// A point of a line, with the line's look there.
struct LinePoint {
    Vec2 position;
    float width = 1;
    Color color;
};

/// One picture as tinted triangles in painter's order, in as few batches as their pages and clips allow.
/// Positions are local to the present transform, with y up. Art and glyphs are rasterised for the size that results.
class DrawList {
public:
    /// Starts over, for a target of that many pixels. Until `SetView`, world units are those pixels.
    void Reset(Vec2i targetSize);
    /// Draws into `viewport` (pixels) from now on, and resets the transform, clips and effect.
    void SetView(const Mat4& worldToPixels, Rect viewport);

    void SetTransform(const Mat4& localToWorld);
    /// Names the scale at which things stand still, such as that of the UI root. What is drawn upright at that scale is
    /// rasterised for its exact size and snapped to whole pixels; all else shares a few sizes. It lasts for one
    /// `Drawable`.
    void SetRestingTransform(const Mat4& localToWorld);
    /// `Tint`, `Grey`, `White` or `Additive`; a `Renderer` builds the other effects from these. It lasts for one
    /// `Drawable`.
    void SetEffect(Effect value);
    /// The effect `White`, in another colour.
    void SetSilhouette(Color color);
    /// Narrows drawing to the upright box around a local rectangle.
    void PushClip(Rect rect);
    void PopClip();
    /// Undoes what one `Drawable` has set.
    void ResetState();

    void AddRect(Rect rect, Color color);
    void AddSprite(const Sprite& sprite, Rect rect, Color color = WHITE);
    void AddSprite(const Sprite& sprite, Rect rect, Color color, const SpriteStyle& style);
    void AddTexture(const Texture& texture, Rect rect, Color color = WHITE, Rect uv = {0, 0, 1, 1});
    /// Triangles, three indices each. `spriteSize` is the local size at which the whole sprite would appear; without a
    /// sprite they are plain colour.
    void AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite = nullptr,
                 Vec2 spriteSize = {});
    /// An anti-aliased line with round ends, or a closed loop.
    void AddLine(std::span<const LinePoint> points, bool loop = false);
    /// One line of UTF-8 text whose baseline starts at `pen`.
    void AddText(const Font& font, std::string_view line, Vec2 pen, const TextStyle& style);
    void AddGlyph(const Font& font, char32_t character, Vec2 pen, const TextStyle& style);
    /// Redraws what is under the rectangle in blocks, `blocks` of them across and down the target.
    void AddPixelation(Rect rect, Vec2 blocks);

    /// Whether any of a local rectangle could show.
    bool IsVisible(Rect rect) const;
    /// The pixels that one local unit covers, along its two axes.
    Vec2 pixelScale() const { return scale; }
    const Picture& picture() const { return built; }

private:
    /// A stretch of one axis of a sprite: where it lies locally, and in the sprite from 0 to 1.
    struct Slice;
    /// Where a picture lies on its page.
    struct Region;

    Vec2 ToPixels(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Rect PixelBox(Rect rect) const;
    Color32 Shade(Color color) const;
    Region RegionOf(const Sprite& sprite, Vec2 localSize, SpriteMode mode);
    Region SolidRegion() const;
    static void SliceAxis(std::vector<Slice>& slices, float length, float texels, float texelSize, Vec2 borders);
    static void TileAxis(std::vector<Slice>& slices, float length, float tileSize);
    static void FinishAxis(std::vector<Slice>& slices, float length, float margin, bool flip, Vec2 visible);
    void AddQuad(const Region& region, Rect rect, Rect uv, Color32 bottom, Color32 top);
    /// Makes the last batch one for this page and the present clip. Answers the index of the next vertex.
    int Continue(const std::shared_ptr<Page>& page);

    Picture built;
    Mat4 view{1};
    std::vector<Rect> clips;
    Effect effect = Effect::Tint;
    Color silhouette;
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 scale{1};
    float restingScale = 0;
    bool upright = true;
    bool resting = false;
};

} // namespace Engine
