/*
 * Draws a stage's template as a small map when a sprite under the registered prefix is asked for.
 * `DrawStage` finds the template, `StageMap` converts its shapes from stage units to pixels, and
 * the SVG writer makes the sprite. The layers go from the ground up to the start mark, so the
 * order of the calls decides what covers what.
 */
#include "game/play/stage/StageThumbnails.h"

#include "game/play/stage/ObstacleT2.h"
#include "game/play/stage/pieces/FoodTrail.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/play/stage/pieces/Track.h"
#include "game/play/stage/pieces/Wall.h"
#include "platform/assets/Palette.h"
#include "platform/assets/Templates.h"
#include "platform/render/images/Sprites.h"
#include "platform/render/images/SvgWriter.h"

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

constexpr Vec2 THUMBNAIL_SIZE{256, 208};
constexpr float THUMBNAIL_MARGIN = 14;

/// Draws in the units of a stage, fitted to the picture.
class StageMap {
public:
    explicit StageMap(Engine::Rect extent) : middle(extent.center()) {
        // The smaller of the two fits wins, so the whole extent stays within the margins. A stage
        // of 100 by 100 allows 228 / 100 across and 180 / 100 down, so the scale is 1.8. An extent
        // below 1 counts as 1, which also avoids dividing by zero.
        const Vec2 fit = (THUMBNAIL_SIZE - 2 * THUMBNAIL_MARGIN) / glm::max(extent.size(), Vec2(1));
        scale = std::min(fit.x, fit.y);
    }

    /// `leastPixels` keeps what is small in a large stage visible.
    void Band(const SceneObject& object, std::vector<Vec2> points, float width, float leastPixels, Color color,
              bool filled = false) {
        // The middle of the extent lands in the middle of the picture. The y scale is negative
        // because y runs up in the stage and down in the picture.
        for (Vec2& point : points)
            point = THUMBNAIL_SIZE / 2.f + (Vec2(object.TransformPoint({point, 0})) - middle) * Vec2(scale, -scale);
        svg.Line(points, std::max(width * scale, leastPixels), color, filled);
    }

    Engine::SvgWriter svg{THUMBNAIL_SIZE};

private:
    Vec2 middle;
    float scale;
};

Engine::SpritePtr DrawStage(const std::string& name) {
    // Swaps the prefix up to the first slash for the templates' own folder. A name without a slash
    // is kept whole, because `npos + 1` wraps to 0.
    const std::string path = "Stages/" + name.substr(name.find('/') + 1);
    if (!Engine::Templates::Exists(path)) return nullptr;
    const SceneObject& stage = Engine::Templates::Get(path);
    const StageGround& ground = *Engine::Ref(stage.GetComponent<StageGround>());
    // The outside colour is laid over the floor colour by its alpha and comes out opaque: an alpha
    // of 0.3 goes 30 percent of the way.
    const Color outside = Engine::Lerp(ground.floorColor, ground.outsideColor.WithAlpha(1), ground.outsideColor.a);
    const Color floorColor = Engine::Lerp(ground.floorColor, ground.wallColor, 0.2f);
    const Color danger = Engine::Palette::Get("danger");

    StageMap map(ground.Extent());
    map.svg.Box({0, 0, THUMBNAIL_SIZE.x, THUMBNAIL_SIZE.y}, 22, outside);
    const std::vector<Floor*> floors = stage.GetComponentsInChildren<Floor>(true);
    const auto drawFloor = [&](const Floor& floor, float extra, Color color) {
        map.Band(floor.object(), floor.line.Flatten(), floor.width + extra, 0, color, floor.filled);
    };
    // The wider bands go down first, for all floors, and leave a rim of one default wall width on
    // each side. The second pass then covers the rims where floors meet, so no wall appears across
    // a junction. A hole gets no rim and is painted in the wall colour.
    for (const Floor* floor : floors)
        if (!floor->hole) drawFloor(*floor, 2 * Wall::DEFAULT_WIDTH, ground.wallColor);
    for (const Floor* floor : floors) drawFloor(*floor, 0, floor->hole ? ground.wallColor : floorColor);

    for (const Wall* wall : stage.GetComponentsInChildren<Wall>(true))
        map.Band(wall->object(), wall->line.Flatten(), wall->width, 3, wall->ColorInStage());
    // With a width of 0, a track is 2 pixels wide at any scale.
    for (const Track* track : stage.GetComponentsInChildren<Track>(true))
        map.Band(track->object(), track->line.Flatten(), 0, 2, danger);
    for (const ObstacleT2* obstacle : stage.GetComponentsInChildren<ObstacleT2>(true))
        map.Band(obstacle->object(), {Vec2(0)}, 2 * obstacle->object().worldScale().x, 8, danger);
    for (const FoodTrail* trail : stage.GetComponentsInChildren<FoodTrail>(true))
        for (Vec2 place : trail->Places()) map.Band(trail->object(), {place}, 1, 6, Engine::Palette::Get("food"));
    // The start, at the stage's origin, is drawn last so that nothing hides it.
    map.Band(stage, {Vec2(0)}, 1.6f, 9, Engine::Palette::Get("go"));
    return map.svg.ToSprite(name);
}

} // namespace

void StageThumbnails::Install() {
    Engine::Sprites::AddProvider("StageThumbnails/", DrawStage);
}
