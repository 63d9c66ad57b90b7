/*
 * Conducts an endless run from the first frame to the game over. `Init` readies the field, builds
 * the cast and begins the run; `Advance` then moves everything before it tests for hits. Food
 * feeds the score and passes the new count to the field, the snake and both spawners. A fatal hit
 * leads through `OnDead` to a screenshot, whose callback announces the end.
 */
#include "game/play/endless/GameMain.h"

#include "framework/services/screenshots/ScreenShotMaker.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "platform/assets/Fields.h"
#include "platform/render/components/Camera.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/visuals/TextureImage.h"

using namespace Engine;

// Members are built in the order of their declaration, which matters here: the grids need the
// snake, and both spawners need the grids. They keep references to one another, so a `Cast` has to
// stay where it was built.
GameMain::Cast::Cast(const GameMain& run)
    : snake({*run.canvas,
             *run.headTemplate,
             *run.bodyTemplate,
             GameData::instance().GetSelectedSnake(),
             GameData::instance().GetSelectedDeco(),
             {}}),
      collisionGroup(*run.field, snake),
      foodGroup(*run.canvas, run.foodTemplates, *run.field, collisionGroup),
      obstacleGroup(*run.canvas, *run.obstacleTemplate, *run.field, collisionGroup, snake) {
    // The largest radius is known only once the obstacle group exists, so the grids learn it here.
    collisionGroup.SetObstacleRadiusMax(obstacleGroup.obstacleRadiusMax(), true);
}

void GameMain::Describe(Fields& fields) {
    RunController::Describe(fields);
    ENGINE_FIELDS(fields, widHole, field, foodTemplates, obstacleTemplate);
}

void GameMain::Init(Ref<TextureImage> lastPicture) {
    texScreen = lastPicture;
    field->Init();
    PlaceArena();
    // `snake()` answers null until this is set, so `BeginRun` comes after it.
    players = std::make_unique<Cast>(*this);
    BeginRun();
}

void GameMain::OnDestroy() {
    if (texScreen) texScreen->texture.reset();
}

void GameMain::PlaceArena() {
    field->Fit();
    const Camera* camera = Camera::main();
    if (!widHole || !camera) return;
    // The hole and the arena are seen by different cameras, so the place goes through screen
    // pixels: out of the interface's camera, then into the main one.
    const Vec3 pixel = WidgetRoot::CameraForLayer(WidgetRoot::LAYER)->WorldToScreenPoint(widHole->object().position());
    const Vec3 place(Vec2(camera->ScreenToWorldPoint(pixel)), 0);
    if (place != canvas->localPosition()) canvas->SetLocalPosition(place);
}

void GameMain::Advance(float deltaTime) {
    auto& [snake, collisionGroup, foodGroup, obstacleGroup] = *players;
    field->Update_(deltaTime);
    obstacleGroup.Update(deltaTime);
    foodGroup.Update(deltaTime);
    snake.Update(deltaTime);
    collisionGroup.Update(deltaTime);

    // A hit is handled inside the test that finds it, so a death stops the tests that follow.
    field->CheckHit(snake.headPosition());
    if (started) obstacleGroup.CheckHit(snake.headPosition());
    if (started) foodGroup.CheckHit(snake.headPosition());
    if (started) snake.CheckHit();
}

void GameMain::OnFoodEaten(int level) {
    const GameSettings& settings = GameSettings::instance();
    GameData& data = GameData::instance();
    // With a base of 10 and a life score of 30 over three levels, a food eaten at level 2 earns 10
    // + 20 = 30.
    data.IncrScore(settings.foodBaseScore +
                   RoundToInt(settings.foodLifeScore / float(settings.foodLifeLevel) * float(level)));

    field->UpdateFoodCount(foodHitCount());
    players->snake.UpdateFoodCount(foodHitCount());
    players->foodGroup.UpdateFoodCount(foodHitCount());
    players->obstacleGroup.UpdateFoodCount(foodHitCount());
    // The flag is exchanged only after the score comparison holds, so the event is sent once, on
    // the first food that beats the best.
    if (data.GetScoreBest() < data.GetScore() && !std::exchange(isFiredNewBestScore, true))
        Dispatch(GameEventType::NewBestScore);
}

void GameMain::OnObstacleHit() {
    snake()->hasShield() ? snake()->IncrShield(-1) : OnDead();
}

void GameMain::OnDead() {
    // A snake that can't be killed any more ends here, which keeps a second `GameOver` from going
    // out.
    if (!KillSnake()) return;
    if (const auto maker = Tavrin::ScreenShotMaker::instance)
        maker->TakeScreenShot({this, &GameMain::OnScreenShot});
    else
        OnScreenShot(nullptr);
}

// `GameOver` waits for this call, so the picture is in place by then. Without a screenshot maker
// the texture is null.
void GameMain::OnScreenShot(TexturePtr shot) {
    if (texScreen) {
        texScreen->object().SetActive(true);
        texScreen->texture = std::move(shot);
    }
    Dispatch(GameEventType::GameOver);
    ShakeScreen();
}
