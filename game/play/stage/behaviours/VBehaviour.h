#pragma once

#include "game/play/stage/behaviours/RunningTime.h"
#include "platform/scene/SceneObject.h"

/// Something that a stage object does over time. It becomes ready by itself or by a trigger, waits `startAfter`, and
/// then steps while the stage is being played.
class VBehaviour : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes it ready from the beginning, even if it is running.
    virtual void ManualStart();
    void SetReady(bool ready);
    bool isReady() const { return ready; }

protected:
    void OnFirstFrame() override;

    /// Whether it may run at all.
    virtual bool isLive() const { return true; }
    /// Runs when it becomes ready, and again when a `startAfter` delay ends.
    virtual void OnReady() {}
    /// `deltaTime` is the time since the last step, and `scale` that time in shortest steps.
    virtual void Update_(float /*deltaTime*/, float /*scale*/) {}

private:
    static constexpr float SHORTEST_STEP = 0.016f;

    void OnFrame() final;

    bool autoStart = true;
    RunningTime time;
    bool ready = false;
    float updateElapsed = 0;
};
