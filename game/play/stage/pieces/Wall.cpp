/*
 * Makes a line solid and draws it as a lit band. OnCreate settles the colour, builds the collider
 * from the flattened line, and stores the points and ornament places that DrawShapes uses
 * afterwards. Drawing therefore depends on creation having run, and a later change to the line
 * moves neither the collider nor the picture.
 */
#include "game/play/stage/pieces/Wall.h"

#include "game/model/Constants.h"
#include "game/play/stage/pieces/StageGround.h"
#include "platform/assets/Fields.h"
#include "platform/physics/Colliders.h"
#include "platform/render/DrawList.h"

using Engine::Color;
using Engine::Rect;
using Engine::Vec2;

Wall::Wall() {
    // Over the obstacles; under the darkened outside and the stage's outer wall, into which it may run.
    sortingLayer = SortingLayerOf("Background");
    sortingOrder = 39;
}

void Wall::Describe(Engine::Fields& fields) {
    Renderer::Describe(fields);
    line.Describe(fields);
    ENGINE_FIELDS(fields, width, color, spike, stud);
}

Color Wall::ColorInStage() const {
    if (color) return *color;
    const auto* ground = object().GetComponentInParent<StageGround>(true);
    return ground ? ground->wallColor : Engine::WHITE;
}

void Wall::OnCreate() {
    // DrawShapes reads the optional without a check, so it must hold a colour from here on.
    color = ColorInStage();
    std::vector<Vec2> points = line.Flatten();
    // Ornaments lie about 1.4 widths apart. At a width of 0.8 that is 1.12, so a length of 5.6
    // gives 1 + 5 = 6 of them.
    if (spike || stud) ornaments = line.Spread(1 + Engine::RoundToInt(line.length() / (1.4f * width)));

    object().tag = Constants::TAG_OBSTACLE;
    if (points.size() == 1) {
        auto& post = object().AddComponent<Engine::CircleCollider>();
        post.SetOffset(points[0]);
        post.SetRadius(width / 2);
        // DrawBand needs two points for a piece, so the post's point is doubled into a piece
        // without length.
        points.push_back(points[0]);
    } else {
        auto& chain = object().AddComponent<Engine::ChainCollider>();
        chain.SetPoints(points);
        chain.SetRadius(width / 2);
    }
    // Points given beforehand stay, which lets the outer wall be drawn more finely than it
    // collides.
    if (drawnPoints.empty()) drawnPoints = std::move(points);
}

void Wall::DrawShapes(Engine::DrawList& list, Color tint) {
    // The light comes from the top of the screen, however the wall is turned.
    const Vec2 up = glm::inverse(object().rotation()) * Engine::Vec3(0, 1, 0);
    const Color body = *color * tint;
    // Later layers cover earlier ones: the spikes stick out from behind the bands, and the studs
    // lie on top.
    DrawAlong(list, spike, width * 2.1f, tint);
    DrawBand(list, up * -0.16f, width, body * Color{0.55f, 0.55f, 0.62f});
    DrawBand(list, {}, width, Engine::Lerp(body, tint, 0.32f));
    // At a width of 0.8 this band is 0.7 wide and 0.05 lower. On a level wall its bottom meets
    // that of the band beneath at -0.4, and a rim of 0.1 shows along the top.
    DrawBand(list, up * -0.05f, width - 0.1f, body);
    DrawAlong(list, stud, width, tint);
}

void Wall::DrawBand(Engine::DrawList& list, Vec2 shift, float bandWidth, Color bandColor) const {
    // Piece by piece, so that corners are round and what is off the screen costs nothing.
    for (size_t i = 1; i < drawnPoints.size(); ++i) {
        const Vec2 from = drawnPoints[i - 1] + shift, to = drawnPoints[i] + shift;
        // The margin is the full wall width, twice what the widest band needs to each side of its
        // line.
        if (!list.IsVisible(Rect::FromCorners(glm::min(from, to) - width, glm::max(from, to) + width))) continue;
        const Engine::LinePoint piece[] = {{from, bandWidth, bandColor}, {to, bandWidth, bandColor}};
        list.AddLine(piece);
    }
}

void Wall::DrawAlong(Engine::DrawList& list, const Engine::SpritePtr& sprite, float size, Color tint) const {
    if (!sprite) return;
    for (Vec2 point : ornaments) list.AddSprite(*sprite, Rect::FromCorners(point - size / 2, point + size / 2), tint);
}
