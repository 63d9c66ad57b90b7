#pragma once

#include "game/screens/scenes/SceneBase.h"

/// What the scenes of both modes share. Every pause goes through the root panel, which alone can end the run if the
/// player leaves from the pause dialog.
class ScenePlay : public SceneBase {
public:
    void GoBack() override;

protected:
    void OnAwake() override;
    void ProcApplicationPause() override;
    void ProcApplicationResume() override;

    /// Whether the back key pauses, when no dialog is open.
    virtual bool canPauseByKey() const = 0;
    /// The application is back, and no ad covers it.
    virtual void OnReturned() = 0;

    /// The run has started and no dialog is open.
    bool isRunOnTop() const;
};

/// The endless mode's scene.
class SceneGame : public ScenePlay {
protected:
    /// Leaves the event bus alone.
    void OnBeforeChangeScene() override;
    bool canPauseByKey() const override { return isRunOnTop(); }
    void OnReturned() override;
};

/// The scene of a stage, and of the stage tutorial. After a long time in the background it returns to the title.
class SceneGameStage : public ScenePlay {
protected:
    bool canPauseByKey() const override { return true; }
    void OnReturned() override;
};
