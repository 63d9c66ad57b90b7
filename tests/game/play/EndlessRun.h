#pragma once

#include "game/model/GameData.h"
#include "game/play/endless/GameMain.h"
#include "platform/scene/Scene.h"
#include "tests/game/GameTest.h"
#include "tests/support/Frames.h"

/// A live endless run, its tutorial already seen, from its first frame of play.
class EndlessRun : public GameTest {
protected:
    void SetUp() override {
        GameData::instance().SetTutorialFlag("tutorial_endless");
        program.Start("Game");
        ASSERT_TRUE(Frames::RunUntil([&] { return (run = Engine::Scene::FindFirst<GameMain>()) && run->isStarted(); }));
    }

    Engine::Ref<GameMain> run;
};
