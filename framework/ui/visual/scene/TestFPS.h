#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Label;
}

/// Shows the smoothed frame time in one label, and the average frame rate in another.
class TestFPS : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> lblFPS1;
    Engine::Ref<Engine::Label> lblFPS2;
    /// Seconds of game time between two averages.
    float frequency = 0.016f;

protected:
    void OnFirstFrame() override { StartRoutine(ShowAverages()); }

private:
    void OnFrame() override;
    Engine::Routine ShowAverages();

    float deltaTime = 0;
    float accum = 0;
    int frames = 0;
};
