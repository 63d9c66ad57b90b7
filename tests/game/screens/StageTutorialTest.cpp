/*
 * Plays the tutorial stage by pressing whatever hand is on show before each frame, and expects to
 * reach the last page with no food left over.
 */
#include "game/play/stage/Pickups.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "platform/base/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/controls/Button.h"
#include "tests/game/GameTest.h"

/// Where the snake stops depends on when the physics notices a trigger, and each turn carries that error on.
class StageTutorial : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(StageTutorial, TheCourseLeadsPastEveryAppleToTheLastPage) {
    program.Start("Game_Stage_Tutorial");
    const int rate = GetParam();
    // Gives up after about sixty seconds of game time, 1200 frames at a rate of 20, so a course
    // that gets stuck fails instead of hanging.
    for (int frame = 0; frame < 60 * rate && !Engine::Scene::Find("btnFinish"); ++frame) {
        for (TutorialHand* hand : Engine::Scene::FindAll<TutorialHand>())
            hand->object().GetComponent<Engine::Button>()->OnClick();
        // At 20 frames a second a step lasts 35 to 65 ms.
        Engine::FrameLoop::Step(Engine::Random::Range(0.7f, 1.3f) / rate);
    }
    EXPECT_TRUE(Engine::Scene::Find("btnFinish"));
    EXPECT_TRUE(Engine::Scene::FindAll<FoodT2>().empty());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, StageTutorial, testing::Values(20, 30, 60, 144));
