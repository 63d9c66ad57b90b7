#pragma once

#include <memory>
#include <vector>

#include "game/play/RunController.h"
#include "game/play/stage/SnakeT2.h"

class CheckPointTrigger;
class StageTemplate;
namespace Engine {
class FollowCamera;
}

/// The controller of one stage run. The stage panel calls `Prepare`, `Init` and `StartGame` in turn, and hears
/// `GameClear` when all the food is eaten or `GameOver` at a death. Each run ends once, whatever contacts follow.
class GameMainT2 : public RunController {
public:
    /// Loads the template of `Game::stageId`. Answers false, with a logged error, when there is none.
    bool Prepare(bool forceLoad = false);
    /// Sets up the snake and the camera and counts the food. The stage then stands still until `StartGame`.
    void Init();
    void StartGame();
    /// After a death: a fresh stage, less the food eaten, with a new snake at the last checkpoint.
    void Continue();
    /// Like a death, but without `GameOver`.
    void ForceQuit();

    SnakeT2* snake() const override { return stageSnake.get(); }
    StageTemplate* stage() const { return stageRoot.get(); }
    int eatedFoodCount() const { return foodHitCount(); }
    /// The ids of the food and items picked up, in order.
    const std::vector<int>& eatedFoods() const { return hittedFoodIds; }
    /// Where a continue brings the snake's circle: the last checkpoint reached, or the start.
    Engine::Vec3 continueCentre() const { return continuePosition; }

protected:
    void Advance(float deltaTime) override;
    void OnEventWithParameter(GameEventType event, const std::any& parameter) override;
    void OnFoodEaten(int level) override;
    void OnItemTaken(int code) override;
    void OnPaused(bool paused) override;
    void OnDead() override;

private:
    template <class T>
    std::vector<T*> InStage() const;
    void SpawnSnake();
    void WatchCheckPoints();
    void OnChecked(CheckPointTrigger& reached);
    void ClearIfAllEaten();
    bool EndWithDeath();
    void SetObjectsMoving(bool moving);

    Engine::Ref<StageTemplate> stageRoot;
    std::unique_ptr<SnakeT2> stageSnake;
    Engine::Ref<Engine::FollowCamera> virtualCam;
    Engine::Vec3 canvasPosOrigin;
    /// The main camera's height when the stage was loaded, which a continue keeps whatever the window does meanwhile.
    float cameraOrthoOrigin = 0;
    /// In gameplay pixels.
    Engine::Vec3 continuePosition;
    int foodCount = 0;
    std::vector<int> hittedFoodIds;
};
