/*
 * Draws a trail as a head and a row of pooled segments. Time accrues in StepAtMostOnce, which
 * calls Move; that advances the path, then places the head and the segments, and recolours or
 * resizes them where needed. Grow only adds to what the path owes, so the added length appears
 * over the following steps.
 */
#include "game/play/snake/SnakeFigure.h"

#include <algorithm>

#include "game/model/Constants.h"
#include "game/model/GameSettings.h"

using Engine::SceneObject;
using Vector3Extension::ToUnitPosition;

SnakeBuild SnakeBuild::Endless() {
    return {1, GameSettings::instance().snakeInitialLength, GameSettings::instance().snakeGrowLength};
}

SnakeBuild SnakeBuild::Stage() {
    const GameSettings& settings = GameSettings::instance();
    return {SnakeTrail::STAGE_SCALE, settings.snakeInitialLengthT2, settings.snakeGrowLengthT2};
}

// Members initialise in the order the class declares them, so build must stay ahead of diameter
// and path, which read its scale.
SnakeFigure::SnakeFigure(const SnakeRecipe& recipe, const SnakeBuild& snakeBuild)
    : build(snakeBuild),
      diameter(GameSettings::instance().snakeSize() * build.scale),
      path(build.scale, recipe.center),
      parent(recipe.parent),
      bodyTemplate(recipe.bodyTemplate),
      headPart(SceneObject::Instantiate(recipe.headTemplate, &recipe.parent).GetComponent<SnakeHead>()) {
    head().SetSize(diameter);
    head().SetPosition(ToUnitPosition(path.head()));
    SetColor(SnakeColors::instance()[recipe.snakeId]);
    SetDeco(recipe.decoId);
    Grow(build.initialLength, true);
}

void SnakeFigure::StepAtMostOnce(float deltaTime, float stepTime) {
    elapsed += deltaTime;
    if (elapsed < stepTime) return;
    // Slow frames leave more time than one step uses. Kept without bound, it would have the snake step in every frame,
    // far faster than it should, for as long again once the frames come quicker.
    elapsed = std::min(elapsed - stepTime, stepTime);
    Move(stepTime);
}

void SnakeFigure::Move(float stepTime) {
    path.Advance(stepTime);
    head().SetPosition(ToUnitPosition(path.head()));
    head().Face(angle());
    // Segments come first: colouring and sizing index the parts that this call creates.
    PlaceSegments();
    if (coloredCount != int(bodyPositions().size())) ColorSegments();
    if (!bulges.empty()) SizeSegments();
}

void SnakeFigure::Turn() {
    path.Turn();
    head().Blink();
}

void SnakeFigure::Grow(int level, bool forceIncr) {
    if (forceIncr) return path.Owe(level);
    const GameSettings& settings = GameSettings::instance();
    bulges.Start();
    path.Owe(Engine::RoundToInt(float(build.growLength) / float(settings.foodLifeLevel) * float(level)));
    // A snake still unrolling to its initial length is not held back.
    if (path.length() > build.initialLength) path.DelayGrowth(settings.snakeGrowDelay);
}

void SnakeFigure::SetColor(const SnakeColor& color) {
    snakeColor = color;
    head().SetColor(color.At(0), color.eyesColor);
    ColorSegments();
}

void SnakeFigure::PlaceSegments() {
    const std::vector<Engine::Vec3>& points = bodyPositions();
    while (bodyParts.size() < points.size()) {
        SnakeBody& segment = *SceneObject::Instantiate(*bodyTemplate, &*parent).GetComponent<SnakeBody>();
        segment.SetSize(diameter);
        segment.SetSortingOrder(int(bodyParts.size()));
        bodyParts.emplace_back(segment);
    }
    // Thinning can shorten the list of points, so surplus segments are switched off and kept for
    // later use.
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        SceneObject& segment = bodyParts[i]->object();
        const bool used = i < points.size();
        if (segment.activeSelf() != used) segment.SetActive(used);
        if (used) segment.SetLocalPosition(ToUnitPosition(points[i]));
    }
}

void SnakeFigure::ColorSegments() {
    coloredCount = int(std::min(bodyPositions().size(), bodyParts.size()));
    // Four segments get 0.75, 0.5, 0.25 and 0 from tail to head, so the last matches the colour of
    // the head.
    for (int i = 0; i < coloredCount; ++i)
        bodyParts[i]->SetColor(snakeColor.At(float(coloredCount - i - 1) / float(coloredCount)));
}

void SnakeFigure::SizeSegments() {
    const std::vector<float>& scales = bulges.Advance(int(bodyParts.size()));
    const size_t count = bodyPositions().size();
    // Slot 0 is the segment at the head, which is the last one in use, hence the reversed index.
    for (size_t slot = 0; slot < std::min(count, scales.size()); ++slot)
        bodyParts[count - 1 - slot]->SetSize(diameter * scales[slot]);
}
