/*
 * Runs one stage from loading to its end. Prepare instantiates the template under the canvas, Init
 * spawns the snake, hooks up the checkpoints and leaves the stage still, and StartGame sets it
 * moving. From then on Advance steps the snake, while pickups record their ids and lead to
 * ClearIfAllEaten; a death goes through EndWithDeath. Continue rebuilds the stage and restores
 * progress from the saved checkpoint position and food ids, which must therefore outlive the stage
 * objects.
 */
#include "game/play/stage/GameMainT2.h"

#include "framework/ui/providers/TemplateUtil.h"
#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/logs/PlayLog.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/StageCamera.h"
#include "game/play/stage/StageTemplate.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "game/play/waypoints/WaypointsMover.h"
#include "game/server/PlayState.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/tweeners/Tweener.h"

using GameService::PLAY_LOG;

// Searches anew on each call, and answers an empty list without a stage. The pointers belong to
// the current stage, so none may be kept past a Continue.
template <class T>
std::vector<T*> GameMainT2::InStage() const {
    return stageRoot ? stageRoot->object().GetComponentsInChildren<T>() : std::vector<T*>();
}

bool GameMainT2::Prepare(bool) {
    canvasPosOrigin = canvas->localPosition();
    if (const Engine::Camera* camera = Engine::Camera::main()) cameraOrthoOrigin = camera->orthographicSize;
    const std::string path = GameData::GetStageTemplateName(Game::stageId);
    const auto authored = path.empty() ? nullptr : Tavrin::TemplateUtil::Load<Engine::SceneObject>(path);
    if (authored) stageRoot = Engine::SceneObject::Instantiate(*authored, &*canvas).GetComponent<StageTemplate>();
    return bool(stageRoot);
}

void GameMainT2::Init() {
    // The reset comes before SpawnSnake, which starts the snake at this position.
    continuePosition = {};
    hittedFoodIds.clear();
    SpawnSnake();
    virtualCam = StageCamera::Follow(stageSnake->head().object());
    WatchCheckPoints();

    foodCount = int(Engine::Scene::FindWithTag(Constants::TAG_FOOD).size());
    GameData::instance().SetStageId(Game::stageId);
    GameData::instance().SetFoodTotal(foodCount, 0);
    stageSnake->Hide();
    SetObjectsMoving(false);
    BeginRun();
}

void GameMainT2::StartGame() {
    stageSnake->Show();
    SetObjectsMoving(true);
}

void GameMainT2::Continue() {
    virtualCam->SetEnabled(false);
    // Prepare records the canvas position again, so the canvas must be back at its origin first.
    canvas->SetLocalPosition(canvasPosOrigin);
    stageRoot->object().DestroyNow();
    stageSnake->Dispose();
    Prepare();

    WatchCheckPoints();
    // The checkpoints are new objects now, so the one reached is found again by its position.
    for (CheckPointTrigger* checkPoint : InStage<CheckPointTrigger>())
        if (glm::distance(checkPoint->object().localPosition(), continuePosition) < 1e-5f) checkPoint->Show();
    SpawnSnake();
    virtualCam->follow = stageSnake->head().object();
    virtualCam->orthographicSize = cameraOrthoOrigin;
    virtualCam->SetEnabled(true);

    // Food eaten before comes back with the fresh template and is taken out by id, while foodCount
    // keeps the total from Init.
    for (FoodT2* food : InStage<FoodT2>())
        if (std::ranges::count(hittedFoodIds, food->id)) food->Dispose();
    GameData::instance().SetFoodTotal(foodCount, foodHitCount());
    started = true;
}

void GameMainT2::SpawnSnake() {
    const GameData& data = GameData::instance();
    stageSnake = std::make_unique<SnakeT2>(SnakeRecipe{*canvas, *headTemplate, *bodyTemplate, data.GetSelectedSnake(),
                                                       data.GetSelectedDeco(), continuePosition});
}

void GameMainT2::WatchCheckPoints() {
    for (CheckPointTrigger* checkPoint : InStage<CheckPointTrigger>())
        checkPoint->onChecked = {this, &GameMainT2::OnChecked};
}

void GameMainT2::OnChecked(CheckPointTrigger& reached) {
    for (CheckPointTrigger* checkPoint : InStage<CheckPointTrigger>())
        if (checkPoint != &reached) checkPoint->Hide();
    continuePosition = reached.object().localPosition();
}

void GameMainT2::Advance(float deltaTime) {
    GameData::instance().SetPlayTime(elapsed());
    stageSnake->Update(deltaTime);
    stageSnake->CheckHit();
}

void GameMainT2::OnEventWithParameter(GameEventType event, const std::any& parameter) {
    // Ids are recorded only while the run is on. The parameter must hold exactly an int, or
    // any_cast throws.
    if (event == GameEventType::RecordFoodId && started) hittedFoodIds.push_back(std::any_cast<int>(parameter));
    RunController::OnEventWithParameter(event, parameter);
}

void GameMainT2::OnFoodEaten(int) {
    ClearIfAllEaten();
}

void GameMainT2::OnItemTaken(int code) {
    if (code == ItemCode::BIG_FOOD) {
        Dispatch(GameEventType::E_GetSpeed);
        // The scale is set rather than multiplied, so a second item of this kind leaves the food
        // the same size.
        for (FoodT2* food : InStage<FoodT2>())
            food->object().SetLocalScale(Engine::Vec3(GameSettings::instance().bigFoodScale));
        PLAY_LOG().AddHitScale(stageSnake->headPosition());
    } else if (code == ItemCode::MAGNET) {
        Dispatch(GameEventType::E_GetSpeed);
        stageSnake->SetMagnet(InStage<FoodT2>());
        PLAY_LOG().AddHitMagnet(stageSnake->headPosition());
    }
    ClearIfAllEaten();
}

void GameMainT2::ClearIfAllEaten() {
    if (foodHitCount() != foodCount) return;
    PLAY_LOG().AddClear(stageSnake->headPosition());
    // The results are stored before the event goes out, so its listeners find them in GameData.
    GameData::instance().SetLastClearedStageId(Game::stageId);
    GameData::instance().SetStageTime(Game::stageId, elapsed());
    started = false;
    SetObjectsMoving(false);
    Dispatch(GameEventType::GameClear);
}

void GameMainT2::OnDead() {
    if (EndWithDeath()) Dispatch(GameEventType::GameOver);
}

void GameMainT2::ForceQuit() {
    EndWithDeath();
}

bool GameMainT2::EndWithDeath() {
    // A false answer stops the rest, so neither the shake nor, in OnDead, the GameOver event
    // follows.
    if (!KillSnake()) return false;
    ShakeScreen();
    SetObjectsMoving(false);
    return true;
}

void GameMainT2::OnPaused(bool paused) {
    for (auto* mover : InStage<Tavrin::Waypoints::WaypointsMover>()) paused ? mover->Pause() : mover->Resume();
}

void GameMainT2::SetObjectsMoving(bool moving) {
    for (Engine::Tweener* tweener : InStage<Engine::Tweener>()) tweener->SetEnabled(moving);
    // OnPaused handles the waypoint movers, the other half of what moves here; called on its own,
    // it leaves the tweeners as they are.
    OnPaused(!moving);
}
