#pragma once

#include "app/Program.h"
#include "game/model/GameData.h"
#include "game/play/endless/GameMain.h"
#include "platform/scene/Scene.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

/// Opens the endless scene, its tutorial already seen, and answers its run from the first frame of play, or null when
/// the run did not start.
inline Engine::Ref<GameMain> StartEndlessRun(Program& program) {
    GameData::instance().SetTutorialFlag("tutorial_endless");
    program.Start("Game");
    Engine::Ref<GameMain> run;
    if (!Frames::RunUntil([&] { return (run = Engine::Scene::FindFirst<GameMain>()) && run->isStarted(); }))
        return nullptr;
    return run;
}

/// A live endless run from its first frame of play.
class EndlessRun : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(run = StartEndlessRun(program)); }

    Engine::Ref<GameMain> run;
};
