#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The very first scene, which puts something on screen at once. It starts analytics, and then loads the next.
class SceneSplashLight : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnFirstFrame() override { tick = 0; }
    void OnFrame() override;
    void MoveToAgreement();

    std::string sceneName;
    int tick = -1;
};
