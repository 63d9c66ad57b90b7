/*
 * Draws a sprite or plain colour by one of three routes. Geometry that Fill supplies comes first;
 * otherwise a found sprite goes to the draw list with its mode, flips and visible part; otherwise
 * a single quad is coloured from bottom to top. The sprite is looked up by name on each draw, so a
 * change of `sprite` shows without further calls.
 */
#include "platform/widgets/visuals/Image.h"

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/images/Sprites.h"
#include "platform/widgets/Painter.h"

namespace Engine {
namespace {

// The part is in shares of the box, measured from its bottom left: Right at 0.25 gives x 0.75 and
// width 0.25. Radial falls to the default, but Image's own Fill then supplies quads that are drawn
// instead.
Rect FilledPart(Image::FillFrom from, float amount) {
    switch (from) {
        case Image::FillFrom::Right: return {1 - amount, 0, amount, 1};
        case Image::FillFrom::Bottom: return {0, 0, 1, amount};
        case Image::FillFrom::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

void DrawQuads(Painter& painter, const Quads& quads, const Sprite* art, Vec2 artSize) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i < quads.positions.size(); ++i)
        vertices.push_back({quads.positions[i], quads.uvs[i], painter.Faded(quads.colors[i])});
    for (int i = 0; i + 3 < int(vertices.size()); i += 4)
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    painter.list.AddMesh(vertices, indices, art, artSize);
}

} // namespace

void Quads::Add(Vec2 position, Vec2 uv, Color color) {
    positions.push_back(position);
    uvs.push_back(uv);
    colors.push_back(color);
}

bool Image::HasSprite(const std::string& name) {
    return !name.empty() && Sprites::Find(name);
}

void Image::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("sprite", sprite).Names("sprite");
    ENGINE_FIELDS(fields, type, pixelSize, fillFrom, fillAmount, flipX, flipY, keepAspect, bottomColor);
}

void Image::OnCreate() {
    // Only a size of zero on both sides is replaced, and before the base's OnCreate, which thus
    // starts with the final size.
    if (size == Vec2(0)) SizeToSprite();
    Widget::OnCreate();
}

Vec2 Image::spriteSize() const {
    const SpritePtr art = sprite.empty() ? nullptr : Sprites::Find(sprite);
    return art ? art->size() : Vec2();
}

void Image::SizeToSprite() {
    if (const Vec2 natural = spriteSize(); natural != Vec2(0)) size = natural;
}

Rect Image::spriteRect() const {
    return keepAspect ? FitInside(drawRect(), spriteSize()) : drawRect();
}

void Image::Fill(Quads& quads) const {
    if (type != Type::Filled || fillFrom != FillFrom::Radial) return;
    const Rect box = spriteRect();
    const auto add = [&](Vec2 uv) { quads.Add(box.min() + box.size() * uv, uv, color); };
    // Turn 0 points up and 0.25 right. Dividing by the longer component pushes the point from the
    // circle out to the square's edge, so 0.125 lands on the corner (1, 1).
    const auto onRim = [](float turn) {
        const Vec2 outward(std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
        return 0.5f + outward * 0.5f / std::max(std::abs(outward.x), std::abs(outward.y));
    };
    for (float quarter : {0.f, 0.25f, 0.5f, 0.75f}) {
        add(Vec2(0.5f));
        // A quarter is a quad of centre, start, corner and end. Points past the fill collapse onto
        // its edge: at 0.3 the second quarter gets 0.25, 0.3, 0.3, and the last two have no area.
        for (float turn : {quarter, quarter + 0.125f, quarter + 0.25f}) add(onRim(std::min(turn, Clamp01(fillAmount))));
    }
}

void Image::Draw(Painter& painter) {
    const SpritePtr art = sprite.empty() ? nullptr : Sprites::Find(sprite);
    // With a clear `color` a gradient can still show its bottom, so the image is skipped only
    // without one.
    if (color.a <= 0 && !bottomColor) return;
    // A name that finds no sprite draws nothing; plain colour is for an empty name.
    if (!art && !sprite.empty()) return;

    const Rect box = spriteRect();
    const Rect visible = type == Type::Filled ? FilledPart(fillFrom, Clamp01(fillAmount)) : Rect{0, 0, 1, 1};
    const Color bottom = bottomColor.value_or(color);
    Quads quads;
    Fill(quads);
    if (quads.positions.empty() && art) {
        const SpriteMode mode = type == Type::Sliced  ? SpriteMode::Sliced
                                : type == Type::Tiled ? SpriteMode::Tiled
                                                      : SpriteMode::Simple;
        painter.list.AddSprite(*art, box, painter.Faded(WHITE),
                               {mode, flipX, flipY, pixelSize, visible, bottom, color});
        return;
    }
    if (quads.positions.empty())
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 uv = visible.min() + visible.size() * corner;
            // The blend follows the height in the whole box, so an image filled to 0.5 from the
            // bottom ends at the halfway colour.
            quads.Add(box.min() + box.size() * uv, uv, Lerp(bottom, color, uv.y));
        }
    DrawQuads(painter, quads, art.get(), box.size());
}

} // namespace Engine
