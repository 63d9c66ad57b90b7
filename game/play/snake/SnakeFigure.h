#pragma once

#include <vector>

#include "game/model/catalog/SnakeColors.h"
#include "game/play/snake/Bulges.h"
#include "game/play/snake/SnakeHead.h"
#include "game/play/snake/SnakeTrail.h"

/// What a snake is made of, and whose it is.
struct SnakeRecipe {
    /// Receives the head and the segments.
    Engine::SceneObject& parent;
    const Engine::SceneObject& headTemplate;
    const Engine::SceneObject& bodyTemplate;
    int snakeId = 0;
    int decoId = 0;
    Engine::Vec3 center;
};

/// How large a snake is and how it grows.
struct SnakeBuild {
    float scale = 1;
    /// The trail points to which it unrolls at first.
    int initialLength = 0;
    /// The trail points that a food of the highest level adds.
    int growLength = 0;

    static SnakeBuild Endless();
    static SnakeBuild Stage();
};

/// A snake on screen: a trail, with a head and a segment on each of its body points. All four snakes (endless, stage,
/// title and tutorial) are one of these; they differ in when they step it.
class SnakeFigure : public Engine::Object {
public:
    SnakeFigure(const SnakeRecipe& recipe, const SnakeBuild& build);

    /// One step along the circle.
    virtual void Move(float stepTime);
    /// Adds the time to what has accrued, and takes one step if that holds one. Of the surplus, up to a step is kept.
    void StepAtMostOnce(float deltaTime, float stepTime = SnakeTrail::BASE_STEP);
    /// Switches to the tangent circle, and blinks.
    virtual void Turn();
    /// Swallows a food of that level; or, with `forceIncr`, just grows by `level` trail points.
    void Grow(int level, bool forceIncr);

    void SetColor(const SnakeColor& color);
    void SetDeco(int decoId) { head().SetDeco(decoId); }
    void Dead() { head().Dead(); }

    SnakeHead& head() const { return *headPart; }
    const SnakeTrail& trail() const { return path; }
    /// In gameplay pixels, like the sizes.
    Engine::Vec3 headPosition() const { return path.head(); }
    Engine::Vec3 centerPosition() const { return path.center(); }
    const std::vector<Engine::Vec3>& bodyPositions() const { return path.bodyPositions(); }
    Engine::Vec3 headWorldPosition() const { return head().object().position(); }
    float size() const { return diameter; }
    float radius() const { return diameter / 2; }
    /// From the head back along the trail, in radians.
    float angle() const { return path.AngleBack(1); }

protected:
    /// Step time that has accrued and is not yet used.
    float elapsed = 0;

private:
    void PlaceSegments();
    void ColorSegments();
    void SizeSegments();

    SnakeBuild build;
    float diameter;
    SnakeTrail path;
    Bulges bulges;
    SnakeColor snakeColor;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<const Engine::SceneObject> bodyTemplate;
    Engine::Ref<SnakeHead> headPart;
    /// From the tail to the head. Those past the body's points are switched off.
    std::vector<Engine::Ref<SnakeBody>> bodyParts;
    int coloredCount = 0;
};
