/*
 * Turns rectangles, sprites, meshes, lines and text from local units into premultiplied triangles
 * in pixels, batched by page and clip. The order of calls matters: `Reset` sets the target size,
 * `SetView` the camera and the lowest clip, `SetTransform` the placement, and then shapes follow.
 * A shape takes a region of a page from `RasterCache` or the plain white spot, and its points join
 * the last batch or open a new one through `Continue`. Batches keep the order of the calls.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text/Text.h"
#include "platform/render/images/RasterCache.h"
#include "platform/render/text/Font.h"

namespace Engine {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};
constexpr int MOST_TILES_IN_A_ROW = 1024;
constexpr float LARGEST_GLYPH = 512;
constexpr float GLYPH_SHIFTS = 3;

/// The bias keeps a half from rounding one way for one corner and the other way for the next.
Vec2 Snap(Vec2 pixels) {
    // Both 10.495 and 10.505 become 11, so a small rounding error cannot part two corners that
    // meet.
    return glm::floor(pixels + 0.51f);
}

Vec2 At(const Rect& rect, Vec2 fraction) {
    return rect.min() + rect.size() * fraction;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    const Vec2 min = At(whole, fractions.min());
    return {min.x, min.y, whole.width * fractions.width, whole.height * fractions.height};
}

/// The effects that change a picture's pixels, and so need a raster of their own.
Effect RasterEffect(Effect effect) {
    // An additive picture can share the tinted raster, because `Shade` makes the whole difference
    // in the colour's alpha.
    return effect == Effect::Grey || effect == Effect::White ? effect : Effect::Tint;
}

} // namespace

// A stretch of one axis, in local units from the rectangle's lower edge, with the fractions of the
// picture shown at its two ends. A flipped slice has `uvFrom` above `uvTo`.
struct DrawList::Slice {
    float from, to;
    float uvFrom, uvTo;

    // Positions outside the slice extrapolate: if 0 to 10 shows 0 to 1, then 12 gives 1.2. The
    // slice must have a length, or this divides by zero.
    float UvAt(float position) const { return LerpUnclamped(uvFrom, uvTo, (position - from) / (to - from)); }
};

struct DrawList::Region {
    /// It lives in the cache or in a batch.
    const std::shared_ptr<Page>* page;
    // The picture's place on the page. Quads give fractions of the picture, which are mapped into
    // this rectangle.
    Rect uv;
    Vec2 texels;
    /// Whether a clear texel lies all around it, which a quad takes in so that its outline is smooth.
    bool soft = false;
    /// Whether one texel is one pixel.
    bool exact = false;
};

void DrawList::Reset(Vec2i targetSize) {
    built.size = targetSize;
    built.points.clear();
    built.indices.clear();
    built.batches.clear();
    // This comes after the new size is stored, because `SetView` cuts the viewport to it.
    SetView(Mat4(1), Rect::FromCorners({}, targetSize));
}

void DrawList::SetView(const Mat4& worldToPixels, Rect viewport) {
    view = worldToPixels;
    const Rect whole = Rect::FromCorners({}, built.size);
    // The viewport is the lowest clip. Later clips are intersected with the one below, so none can
    // reach outside the target.
    clips.assign(1, Rect::FromCorners(Snap(viewport.min()), Snap(viewport.max())).Intersection(whole));
    // `SetTransform` compares with `restingScale`, so the old one has to be gone before it runs.
    ResetState();
    SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    // Perspective scales an object as a whole, by the distance of its origin: exact for what faces the camera.
    const Vec4 place = view * localToWorld[3];
    // A `w` of 2 halves the object. At or behind the camera the scale becomes zero, and
    // `IsVisible` then rejects its rectangles.
    const float shrink = place.w > 1e-4f ? 1 / place.w : 0;
    const auto project = [&](const Vec4& v) { return Vec2(view[0]) * v.x + Vec2(view[1]) * v.y + Vec2(view[2]) * v.z; };
    origin = Vec2(place) * shrink;
    xAxis = project(localToWorld[0]) * shrink;
    yAxis = project(localToWorld[1]) * shrink;
    scale = {glm::length(xAxis), glm::length(yAxis)};
    upright = std::abs(xAxis.y) + std::abs(yAxis.x) < 1e-4f * scale.x;
    // Resting means upright and within about a thousandth of the resting scale on both axes. A
    // `restingScale` of 0 never passes, since a sum of absolute values is not below 0.
    resting = upright && std::abs(scale.x - restingScale) + std::abs(scale.y - restingScale) < 1e-3f * restingScale;
}

void DrawList::SetRestingTransform(const Mat4& localToWorld) {
    SetTransform(localToWorld);
    // The first call only measures the scale; the second sets `resting` by it. The height gives
    // the measure, so an object stretched in width alone does not count as resting.
    restingScale = scale.y;
    SetTransform(localToWorld);
}

void DrawList::SetEffect(Effect value) {
    effect = value;
    // Without this, a plain `Effect::White` set after a silhouette would keep the silhouette's
    // colour.
    silhouette = WHITE;
}

void DrawList::SetSilhouette(Color color) {
    effect = Effect::White;
    silhouette = color;
}

void DrawList::PushClip(Rect rect) {
    // The clip is fixed in pixels by the transform in force now. A turned rectangle clips to the
    // upright box around it.
    const Rect box = PixelBox(rect);
    clips.push_back(Rect::FromCorners(Snap(box.min()), Snap(box.max())).Intersection(clips.back()));
}

void DrawList::PopClip() {
    // The viewport's clip stays, because drawing reads `clips.back()` without a check.
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::ResetState() {
    clips.resize(1);
    effect = Effect::Tint;
    restingScale = 0;
    // No transform is computed here, so the flag must be cleared by hand to match the cleared
    // scale.
    resting = false;
}

void DrawList::AddRect(Rect rect, Color color) {
    if (color.a > 0 && IsVisible(rect)) AddQuad(SolidRegion(), rect, WHOLE, Shade(color), Shade(color));
}

void DrawList::AddSprite(const Sprite& sprite, Rect rect, Color color) {
    if (color.a <= 0 || !IsVisible(rect)) return;
    const Region region = RegionOf(sprite, rect.size(), SpriteMode::Simple);
    if (!region.page) return;
    // One texel is to cover one pixel, so the rectangle takes the raster's size, which can differ
    // from its own by a fraction of a pixel.
    if (region.exact) rect = Rect::FromCorners(rect.min(), rect.min() + region.texels / scale);
    // For a soft raster 50 texels wide the margin is 0.02. The quad and its uv both run from -0.02
    // to 1.02, so the clear texel is taken in and the picture keeps its size.
    const Vec2 margin = region.soft ? 1.f / region.texels : Vec2(0);
    const Rect uv = Rect::FromCorners(-margin, 1.f + margin);
    const Color32 shade = Shade(color);
    AddQuad(region, PartOf(rect, uv), uv, shade, shade);
}

// Cuts each axis into slices on its own, then draws one quad for every pairing of a row with a
// column. A sliced sprite thus takes up to nine.
void DrawList::AddSprite(const Sprite& sprite, Rect rect, Color color, const SpriteStyle& style) {
    if (color.a <= 0 || !IsVisible(rect)) return;
    const bool sliced = style.mode == SpriteMode::Sliced && sprite.border != SpriteBorder();
    const bool tiled = style.mode == SpriteMode::Tiled;
    const SpriteBorder border = sliced ? sprite.border : SpriteBorder();
    const Vec2 borders[] = {{border.left, border.right}, {border.bottom, border.top}};
    const Vec2 fixed{border.left + border.right, border.bottom + border.top};

    // The size at which the whole sprite would appear, were nothing stretched or repeated.
    float pixelSize = style.pixelSize;
    // Borders that do not fit shrink together on both axes: borders of 10 and 10 in a width of 10
    // bring a pixel size of 1 down to 0.5.
    for (int axis : {0, 1})
        if (fixed[axis] > 0) pixelSize = std::min(pixelSize, rect.size()[axis] / fixed[axis]);
    Vec2 whole = rect.size();
    for (int axis : {0, 1})
        if (tiled || fixed[axis] > 0) whole[axis] = sprite.size()[axis] * pixelSize;

    const Region region = RegionOf(sprite, whole, sliced || tiled ? style.mode : SpriteMode::Simple);
    if (!region.page) return;
    if (region.exact) whole = region.texels / scale;

    // All lists share these buffers and refill them in every call, so this may run on one thread
    // only.
    static std::vector<Slice> slices[2];
    for (int axis : {0, 1}) {
        const float texels = region.texels[axis];
        // An axis with neither borders nor tiling takes the length of `whole`, so `TileAxis` gives
        // it exactly one slice.
        const float length = tiled || fixed[axis] > 0 ? rect.size()[axis] : whole[axis];
        slices[axis].clear();
        if (fixed[axis] > 0)
            SliceAxis(slices[axis], length, texels, whole[axis] / texels, borders[axis] / sprite.size()[axis]);
        else
            TileAxis(slices[axis], length, whole[axis]);
        FinishAxis(slices[axis], length, region.soft ? whole[axis] / texels : 0, axis ? style.flipY : style.flipX,
                   {style.visible.min()[axis], style.visible.max()[axis]});
    }

    // Each row takes its own part of the gradient, so the tint runs on across rows: one from 25 to
    // 50 in a height of 100 covers the second quarter.
    const auto shadeAt = [&](float y) { return Shade(color * Lerp(style.bottomTint, style.topTint, y / rect.height)); };
    for (const Slice& row : slices[1]) {
        const Color32 bottom = shadeAt(row.from), top = shadeAt(row.to);
        for (const Slice& column : slices[0]) {
            const Rect cell =
                Rect::FromCorners(rect.min() + Vec2(column.from, row.from), rect.min() + Vec2(column.to, row.to));
            // Sliced art has nine cells at most, but tiles can be very many, so only they are
            // tested one by one.
            if (!tiled || IsVisible(cell))
                AddQuad(region, cell, Rect::FromCorners({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}), bottom,
                        top);
        }
    }
}

void DrawList::SliceAxis(std::vector<Slice>& slices, float length, float texels, float texelSize, Vec2 borders) {
    // Borders are whole texels, and the middle stretches between texel centres, so no neighbour is smeared across it.
    Vec2 kept = glm::ceil(borders * texels - 0.01f);
    // Rounding up can ask for more than there is. Borders of 1.2 texels each in a raster of 3
    // would become 2 and 2, so the unrounded ones are used.
    if (kept.x + kept.y > texels) kept = borders * texels;
    // Borders too long for the rectangle are squeezed in proportion: 8 and 8 texels of size 1 in a
    // length of 12 become 6 each.
    const Vec2 sizes = kept * std::min(texelSize, length / (kept.x + kept.y));
    const Vec2 inner{kept.x / texels, 1 - kept.y / texels};
    // If the middle is thinner than a texel, both of its ends meet at its centre instead of
    // crossing.
    const float inset = std::min(0.5f / texels, (inner.y - inner.x) / 2);
    slices.push_back({0, sizes.x, 0, inner.x});
    slices.push_back({sizes.x, length - sizes.y, inner.x + inset, inner.y - inset});
    slices.push_back({length - sizes.y, length, inner.y, 1});
    // A missing border or a middle with no room leaves an empty slice, on which `UvAt` would
    // divide by zero.
    std::erase_if(slices, [](const Slice& slice) { return slice.to <= slice.from; });
}

void DrawList::TileAxis(std::vector<Slice>& slices, float length, float tileSize) {
    // Tiny tiles are enlarged, which bounds the number of quads and lets the loop end even for a
    // tile size of 0. A length of 2048 gets tiles of at least 2.
    tileSize = std::max(tileSize, length / MOST_TILES_IN_A_ROW);
    for (int i = 0; float(i) * tileSize < length; ++i) {
        const float from = float(i) * tileSize, to = std::min(float(i + 1) * tileSize, length);
        // The last tile is cut, not squeezed: tiles of 10 in a length of 25 end with one that
        // shows half of the picture.
        slices.push_back({from, to, 0, std::min(1.f, (to - from) / tileSize)});
    }
}

// Widens the outer ends by the soft margin, flips, and then cuts to the visible part. The cut
// comes last, so a flipped bar still fills from the same side.
void DrawList::FinishAxis(std::vector<Slice>& slices, float length, float margin, bool flip, Vec2 visible) {
    if (slices.empty()) return;
    // The margin advances the uv at the rate of the first slice, so the clear texel appears at the
    // size of its neighbours.
    const float uvMargin = margin * (slices[0].uvTo - slices[0].uvFrom) / (slices[0].to - slices[0].from);
    slices.front().from -= margin;
    slices.front().uvFrom -= uvMargin;
    slices.back().to += margin;
    slices.back().uvTo += uvMargin;

    // The visible part is a fraction of the length without margins. An end that is not cut keeps
    // its margin, and with it the smooth outline.
    const float first = visible.x > 0 ? visible.x * length : -margin;
    const float last = visible.y < 1 ? visible.y * length : length + margin;
    for (Slice& slice : slices) {
        // In a length of 10, a slice from 0 to 4 showing 0 to 0.4 becomes one from 6 to 10 showing
        // 0.4 to 0.
        if (flip) slice = {length - slice.to, length - slice.from, slice.uvTo, slice.uvFrom};
        const float from = std::max(slice.from, first), to = std::min(slice.to, last);
        // Both uv values are worked out from the old slice before it is overwritten. A slice
        // wholly outside ends up with `to` at or below `from`, and is erased below.
        slice = {from, to, slice.UvAt(from), slice.UvAt(to)};
    }
    std::erase_if(slices, [](const Slice& slice) { return slice.to <= slice.from; });
}

void DrawList::AddTexture(const Texture& texture, Rect rect, Color color, Rect uv) {
    // Art shown whole is drawn as a sprite, whose raster is chosen by its size on screen. A part
    // of it comes from the texture's pixels.
    if (texture.art && uv == WHOLE) return AddSprite(*texture.art, rect, color);
    if (color.a <= 0 || !IsVisible(rect) || texture.pixels().empty()) return;
    const Raster& raster = RasterCache::instance().Of(texture, RasterEffect(effect));
    // Pictures share pages, so a uv beyond the edge would show a neighbour. A texture is therefore
    // never repeated here.
    const Rect inside = Rect::FromCorners(glm::clamp(uv.min(), 0.f, 1.f), glm::clamp(uv.max(), 0.f, 1.f));
    AddQuad({&raster.page, raster.uv}, rect, inside, Shade(color), Shade(color));
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                       Vec2 spriteSize) {
    // Written as a negation, the test also turns away a scale that is not a number.
    if (indices.empty() || !(scale.x * scale.y > 0)) return;
    const Region region = sprite ? RegionOf(*sprite, glm::abs(spriteSize), SpriteMode::Simple) : SolidRegion();
    if (!region.page) return;
    const int first = Continue(*region.page);
    for (const Vertex& vertex : vertices)
        built.points.push_back(
            {ToPixels(vertex.position), Shade(vertex.color), At(region.uv, glm::clamp(vertex.uv, 0.f, 1.f))});
    // The mesh counts from its own first vertex, while the batch may already hold points. If it
    // holds 8, index 2 becomes 10.
    for (int index : indices) built.indices.push_back(first + index);
}

// Converts the points to pixels, then lays cross-sections along the path and joins each to the one
// before. An open line gets a round cap at either end; a loop is closed by repeating its first
// section.
void DrawList::AddLine(std::span<const LinePoint> points, bool loop) {
    std::vector<LinePoint> path;
    // Points within 0.05 pixels of the last one kept are dropped, because so short a segment has
    // no dependable heading.
    for (const LinePoint& point : points) {
        const Vec2 at = ToPixels(point.position);
        if (path.empty() || glm::distance(at, path.back().position) > 0.05f)
            path.push_back({at, point.width * (scale.x + scale.y) / 2, point.color});
    }
    // A loop whose last point repeats the first would otherwise have a closing segment of almost
    // no length.
    if (loop && path.size() > 2 && glm::distance(path.front().position, path.back().position) <= 0.05f) path.pop_back();
    if (path.empty()) return;
    const int count = int(path.size());
    loop = loop && count > 2;

    // The line is a run of cross-sections, each of four points: a clear fringe on either side makes the edge smooth.
    const int start = Continue(*SolidRegion().page);
    int sections = 0;
    const auto addSection = [&](const LinePoint& point, Vec2 left, Vec2 right) {
        const float radius = std::max(point.width - 1, 0.f) / 2;
        // A line thinner than a pixel fades instead of narrowing further: a width of 0.4 is drawn
        // at 40 percent of its alpha.
        const Color32 color = Shade(point.color.WithAlpha(point.color.a * Clamp01(point.width)));
        const Vec2 uv(RasterCache::WHITE_UV), at = point.position;
        built.points.insert(built.points.end(), {{at + left * (radius + 1), {}, uv},
                                                 {at + left * radius, color, uv},
                                                 {at + right * radius, color, uv},
                                                 {at + right * (radius + 1), {}, uv}});
        // Three quads join this section to the last one: the two fringes and the core between
        // them. The first section has nothing to join.
        if (sections > 0)
            for (int i = start + 4 * (sections - 1), end = i + 3; i < end; ++i)
                built.indices.insert(built.indices.end(), {i, i + 1, i + 4, i + 1, i + 5, i + 4});
        ++sections;
    };
    const auto addCap = [&](const LinePoint& point, Vec2 heading, bool isEnd) {
        // Wider caps get more steps, growing with the square root: a width of 16 takes 5.
        const int steps = std::clamp(CeilToInt(std::sqrt(std::max(point.width, 0.f)) * 1.2f), 2, 24);
        for (int i = 0; i < steps; ++i) {
            // The section at 90 degrees is left to the path itself. With 2 steps, the start cap
            // has 0 and 45 degrees and the end cap 135 and 180.
            const float angle = PI / 2 * float(isEnd ? steps + 1 + i : i) / float(steps);
            const Vec2 along = -heading * std::cos(angle), across = Vec2(-heading.y, heading.x) * std::sin(angle);
            addSection(point, along + across, along - across);
        }
    };
    const auto headingFrom = [&](int i) {
        // A single point has no direction, so any will do: its two caps make a round dot.
        if (count == 1) return Vec2(1, 0);
        // A loop wraps around. An open line uses its first or last segment beyond its ends, so the
        // end sections stand square to it.
        i = loop ? (i + count) % count : std::clamp(i, 0, count - 2);
        return Normalized(path[(i + 1) % count].position - path[i].position);
    };

    if (!loop) addCap(path.front(), headingFrom(0), false);
    // The flag counts as one more step, which brings a loop back to its first point.
    for (int i = 0; i < count + loop; ++i) {
        const Vec2 before = headingFrom(i - 1), after = headingFrom(i), mean = (before + after) / 2.f;
        const auto addAcross = [&](Vec2 way) { addSection(path[i % count], {-way.y, way.x}, {way.y, -way.x}); };
        // A mitre keeps the width through a bend. One that would reach over twice as far out is cut off instead.
        if (const float squared = glm::dot(mean, mean); squared >= 0.25f) {
            // Dividing by the squared length gives the mitre its reach. At a right angle the mean
            // is (0.5, 0.5) and its square 0.5, so the result is (1, 1), about 1.41 long.
            addAcross(mean / squared);
        } else {
            // Two sections at the same point, one for each segment, fill the outside of a sharp
            // bend with a flat edge.
            addAcross(before);
            addAcross(after);
        }
    }
    if (!loop) addCap(path.back(), headingFrom(count), true);
}

void DrawList::AddText(const Font& font, std::string_view line, Vec2 pen, const TextStyle& style) {
    char32_t previous = 0;
    for (char32_t character : Text::ToCodePoints(line)) {
        // Kerning and spacing come only between characters. The pen moves on even past a glyph
        // that is not drawn.
        if (previous) pen.x += font.Kerning(previous, character, style.size) + style.spacing;
        AddGlyph(font, character, pen, style);
        pen.x += font.Advance(character, style.size);
        previous = character;
    }
}

void DrawList::AddGlyph(const Font& font, char32_t character, Vec2 pen, const TextStyle& style) {
    // The true outline is known only after the raster is fetched, so the test uses a generous box
    // around the pen.
    const Vec2 reach(style.size * 1.5f + style.thicken);
    if (style.color.a <= 0 || style.size <= 0 || !IsVisible(Rect::FromCorners(pen - reach, pen + reach))) return;

    float size = style.size * std::max(scale.x, scale.y);
    float shift = 0;
    if (resting && xAxis.x > 0 && yAxis.y > 0 && size <= LARGEST_GLYPH) {
        // The baseline is snapped with the quad; along it, a few shifted rasters keep the spacing even.
        const float exact = ToPixels(pen).x, x = std::round(exact * GLYPH_SHIFTS) / GLYPH_SHIFTS;
        // If the pen is at pixel 10.4, `x` becomes 10.333. The raster carries the shift of a
        // third, and the pen moves back to pixel 10.
        shift = x - std::floor(x);
        pen.x += (std::floor(x) - exact) / scale.x;
    } else {
        // The raster's size may now differ from the size on screen. `texel` makes up for it, so
        // the glyph is still drawn at the size of its style.
        size = RasterCache::Quantize(std::clamp(size, 6.f, LARGEST_GLYPH));
    }
    const float texel = style.size / size;
    const Raster& raster =
        RasterCache::instance().Of(font, character, size, shift, std::min(style.thicken / texel, size / 2));
    if (!raster.page) return;

    // As with soft sprites, the quad and its uv both grow by one texel on every side.
    const Vec2 margin = 1.f / Vec2(raster.size);
    const Rect rect =
        Rect::FromCorners(pen + Vec2(raster.offset - 1) * texel, pen + Vec2(raster.offset + raster.size + 1) * texel);
    const Color32 shade = Shade(style.color);
    AddQuad({&raster.page, raster.uv}, rect, Rect::FromCorners(-margin, 1.f + margin), shade, shade);
}

void DrawList::AddPixelation(Rect rect, Vec2 blocks) {
    if (!IsVisible(rect) || !(blocks.x >= 1 && blocks.y >= 1)) return;
    const std::shared_ptr<Page> none;
    // The batch is opened here because `Continue` would dereference the missing page. `AddQuad`
    // then finds the same page and clip and goes on with it. A fresh batch also keeps two
    // pixelations apart.
    built.batches.push_back({none, clips.back(), int(built.indices.size()), int(built.points.size()), blocks});
    AddQuad({&none, WHOLE}, rect, WHOLE, Color32::From(WHITE), Color32::From(WHITE));
    for (Picture::Point& point : std::span(built.points).last(4)) {
        // Trimming an upright quad to the target leaves it a rectangle, but it would distort a
        // turned one.
        if (upright) point.position = glm::clamp(point.position, Vec2(0), Vec2(built.size));
        // The picture shown is the target itself, so the uv follows from the position in it, not
        // from the quad's corners.
        point.uv = point.position / Vec2(built.size);
    }
}

Rect DrawList::PixelBox(Rect rect) const {
    const Vec2 centre = ToPixels(rect.center());
    // Adding the reach of both axes gives the upright box around a turned rectangle: a square of 2
    // pixels turned by 45 degrees is about 2.83 wide.
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.f;
    return Rect::FromCorners(centre - reach, centre + reach);
}

bool DrawList::IsVisible(Rect rect) const {
    return rect.width * scale.x > 0 && rect.height * scale.y > 0 && PixelBox(rect).Overlaps(clips.back());
}

Color32 DrawList::Shade(Color color) const {
    // The silhouette replaces the colour, but the shape's own alpha still fades it.
    if (effect == Effect::White) color = silhouette.WithAlpha(silhouette.a * color.a);
    if (effect == Effect::Grey) color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    const float alpha = Clamp01(color.a);
    // Premultiplied light without alpha adds to what is behind, so glows share batches with everything else.
    return Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, effect == Effect::Additive ? 0 : alpha});
}

DrawList::Region DrawList::RegionOf(const Sprite& sprite, Vec2 localSize, SpriteMode mode) {
    RasterCache& cache = RasterCache::instance();
    if (sprite.source) {
        if (sprite.source->pixels().empty() || sprite.rect.width <= 0 || sprite.rect.height <= 0) return {};
        const Raster& raster = cache.Of(*sprite.source, RasterEffect(effect));
        const Vec2 size = raster.size;
        // The sprite's rectangle is in the source's texels, and becomes a fraction of the raster
        // before it is placed on the page.
        const Rect part = Rect::FromCorners(sprite.rect.min() / size, sprite.rect.max() / size);
        return {&raster.page, PartOf(raster.uv, part), sprite.size()};
    }

    const Vec2 pixels = localSize * scale;
    if (!(pixels.x > 0 && pixels.y > 0)) return {};
    // Art that is stretched, as a filling bar is, may change its size in every frame.
    const Vec2 stretch = pixels / sprite.size();
    // Stretches of 1 and 1.02 still count as even, while 1 and 1.05 do not.
    const bool exact = resting && std::abs(stretch.x - stretch.y) < 0.03f * stretch.x;
    const RasterEdge edge = mode == SpriteMode::Tiled    ? RasterEdge::Hard
                            : !upright                   ? RasterEdge::Soft
                            : mode == SpriteMode::Sliced ? RasterEdge::Hard
                                                         : RasterEdge::ByShape;
    const Raster& raster = cache.Of(sprite, pixels, exact, RasterEffect(effect), edge);
    // A request for an exact raster is not enough: `exact` holds only if its size matches the
    // rounded pixels.
    return {&raster.page, raster.uv, raster.size, raster.soft, exact && Vec2(raster.size) == glm::round(pixels)};
}

DrawList::Region DrawList::SolidRegion() const {
    const std::shared_ptr<Page>* last = built.batches.empty() ? nullptr : &built.batches.back().page;
    // Plain colour stays on the last page if that has a white spot, so it need not open a batch.
    const bool staysOnPage = last && *last && (*last)->hasWhite;
    return {staysOnPage ? last : &RasterCache::instance().OpenPage(), {RasterCache::WHITE_UV, RasterCache::WHITE_UV}};
}

void DrawList::AddQuad(const Region& region, Rect rect, Rect uv, Color32 bottom, Color32 top) {
    const int first = Continue(*region.page);
    const Vec2 low = At(region.uv, uv.min()), high = At(region.uv, uv.max());
    const Vec2 min = rect.min(), max = rect.max();
    Picture::Point corners[] = {{ToPixels(min), bottom, low},
                                {ToPixels({max.x, min.y}), bottom, {high.x, low.y}},
                                {ToPixels(max), top, high},
                                {ToPixels({min.x, max.y}), top, {low.x, high.y}}};
    // Each corner snaps by its position alone, so rectangles that share an edge still share it in
    // pixels, with no gap or overlap.
    if (resting)
        for (Picture::Point& corner : corners) corner.position = Snap(corner.position);
    built.points.insert(built.points.end(), std::begin(corners), std::end(corners));
    built.indices.insert(built.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Call this before adding points, since a new batch starts at the present counts. The answer is
// the index of the next point within its batch.
int DrawList::Continue(const std::shared_ptr<Page>& page) {
    if (built.batches.empty() || built.batches.back().page != page || built.batches.back().clip != clips.back()) {
        RasterCache::instance().MarkUsed(*page);
        // `page` may refer to an entry of this very vector. The new batch takes its copy before
        // the vector grows, and the reference must not be used after that.
        built.batches.push_back({page, clips.back(), int(built.indices.size()), int(built.points.size())});
    }
    return int(built.points.size()) - built.batches.back().firstPoint;
}

} // namespace Engine
