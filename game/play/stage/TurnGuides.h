#pragma once

#include "platform/scene/SceneObject.h"

class SnakeFigure;
namespace Engine {
class SpriteRenderer;
}

/// A beginner's aid: the circle that a snake runs on, and the curve that a tap leads to. Until `Create`, it does
/// nothing.
class TurnGuides {
public:
    void Create();
    void Place(const SnakeFigure& snake);
    void SetShown(bool shown);
    void Dispose();

private:
    Engine::Ref<Engine::SpriteRenderer> sprGuideCurr, sprGuideNext;
};
