#pragma once

#include "game/screens/scenes/SceneBase.h"

/// The scene of the logo and the consent dialog.
class SceneSplash : public SceneBase {
protected:
    void OnAwake() override;
    /// A full-screen ad resumes the sound itself, when it ends.
    void ProcApplicationResume() override;
};

/// The scene of the title menu. It also has the ads fetched that its shops will want.
class SceneTitle : public SceneSplash {
protected:
    void OnAwake() override;
};
