#pragma once

#include "framework/ui/navigation/UINavigationController.h"

/// Brings a scene up, and routes the back key and the application's pause and resume to steps that a scene overrides.
class SceneBase : public Engine::Component, public Tavrin::IBackButtonTarget {
public:
    void Describe(Engine::Fields& fields) override;

    bool CanGoBack() override;
    /// Goes to the top panel, else to the scene's back scene, else out of the application.
    void GoBack() override;

protected:
    /// The game has started up and the navigation controller is ready.
    virtual void OnAwake() {}
    /// In a later frame than the scene's first, and never before `OnAwake`.
    virtual void OnStart() {}
    /// Drops the event bus's subscriptions and the running tweens.
    virtual void OnBeforeChangeScene();
    virtual void ProcApplicationPause();
    virtual void ProcApplicationResume();

    Engine::Ref<Tavrin::UINavigationController> navigationController;
    /// The real-time clock at the last pause; 0 before the first.
    float pausedAt = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

    Engine::Routine StartUp();
    Engine::Routine Begin();
    void AssertUINavigationController() const;

    bool startUpEnded = false;
};
