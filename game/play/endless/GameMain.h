#pragma once

#include <memory>

#include "game/play/RunController.h"
#include "game/play/endless/Field.h"
#include "game/play/endless/FoodGroup.h"
#include "game/play/endless/ObstacleGroup.h"
#include "game/play/snake/PlayerSnake.h"

namespace Engine {
class Texture;
class TextureImage;
class Widget;
} // namespace Engine

/// The controller of one endless run. It builds the snake and the spawners, drives them in a fixed order, keeps the
/// score, and answers a death with a screenshot and then `GameOver`.
class GameMain : public RunController {
public:
    /// What moves in the arena.
    struct Cast {
        explicit Cast(const GameMain& run);

        Snake snake;
        CollisionGroup collisionGroup;
        FoodGroup foodGroup;
        ObstacleGroup obstacleGroup;
    };

    void Describe(Engine::Fields& fields) override;

    /// Starts the run. `texScreen` will show its last picture.
    void Init(Engine::Ref<Engine::TextureImage> texScreen);
    /// Ends the run, unless it has ended.
    void OnDead() override;

    Snake* snake() const override { return players ? &players->snake : nullptr; }
    /// Only after `Init`.
    Cast& cast() const { return *players; }
    const Field& arena() const { return *field; }

protected:
    void OnDestroy() override;
    void Advance(float deltaTime) override;
    void OnFoodEaten(int level) override;
    void OnObstacleHit() override;

private:
    /// The window can change its shape at any time, and the arena shows before the run starts.
    void OnLateFrame() override { PlaceArena(); }
    void PlaceArena();
    void OnScreenShot(std::shared_ptr<Engine::Texture> shot);

    /// The arena is shown where this widget is.
    Engine::Ref<Engine::Widget> widHole;
    Engine::Ref<Field> field;
    FoodGroup::Templates foodTemplates;
    Engine::Ref<Engine::SceneObject> obstacleTemplate;

    std::unique_ptr<Cast> players;
    Engine::Ref<Engine::TextureImage> texScreen;
    bool isFiredNewBestScore = false;
};
