#pragma once

#include "framework/runtime/tasks/Task.h"
#include "framework/ui/navigation/LoadingControllerBase.h"

/// The game's loading curtain. It opens and closes after fixed delays, in real time.
class PanelGameLoading : public Tavrin::LoadingControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the place of an earlier call that has not called back yet.
    void Init(Tavrin::LoadingState state, Engine::Action callback) override;

    /// The time that the loading itself took, which shortens the closing.
    void SetProcessTime(float seconds);
    float GetClosingDelay() const;

private:
    void Finish();

    float openningDelay = 0.1f;
    float closingDelay = 1;
    float procTime = 0;
    Engine::Action callback;
    Tavrin::Task delayCall;
};
