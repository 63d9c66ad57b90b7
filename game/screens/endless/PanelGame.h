#pragma once

#include "game/screens/run/PanelGameBase.h"

namespace Engine {
class Label;
class TextureImage;
} // namespace Engine
class GameMain;

/// The heads-up screen of an endless run: it starts the run, after the tutorial the first time, and hands its end to
/// "result".
class PanelGame : public PanelGameBase {
public:
    void Describe(Engine::Fields& fields) override;
    void QuitGame() override;
    /// Playing again from the result takes a ticket.
    std::string_view RestartCost() const override { return "icon_ticket"; }
    /// It opens only once the scene has set itself up, which would wipe a run that had started before.
    void OnBecameTopPanel() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnGameEvent(GameEventType event) override;

private:
    void StartGame();
    void GameOver();
    void ShowBest(bool isNew);

    Engine::Ref<Engine::TextureImage> texScreen;
    Engine::Ref<Engine::Label> lblBest, lblBestNew;
    Engine::Ref<GameMain> gameMain;
};
