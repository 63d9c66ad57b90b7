#pragma once

#include <memory>

#include "platform/scene/Component.h"

class SnakeFigure;

/// The player's snake, circling on the title. It stands on a widget, and keeps the snake's place in the world over it.
class TitleSnake : public Engine::Component {
public:
    TitleSnake();
    ~TitleSnake() override;
    void Describe(Engine::Fields& fields) override;

    /// Makes the snake, which then unrolls. Call it once, before the others.
    void Init(int snakeId, int decoId);
    void Change(int snakeId, int decoId);
    /// By that many points of its trail.
    void Grow(int points);
    void Show();
    void Hide();

    int snakeId() const { return shownSnake; }
    int decoId() const { return shownDeco; }

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void SetShown(bool shown);

    /// In the world; it holds the head and the segments.
    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::SceneObject> headTemplate, bodyTemplate;

    std::unique_ptr<SnakeFigure> figure;
    int shownSnake = 0;
    int shownDeco = 0;
};
