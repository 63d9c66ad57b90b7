#pragma once

#include "platform/assets/ActionList.h"

namespace Engine {

/// Eases its object to a local position in real time, then disables itself. On a scroll view it scrolls there.
class Spring : public Component {
public:
    /// Retargets the object's spring, or adds one, and empties `onFinished`.
    static Spring& Begin(SceneObject& object, Vec3 target, float strength);

    Vec3 target;
    /// Higher is faster.
    float strength = 10;
    ActionList onFinished;

    /// Jumps to the target.
    void Finish();

private:
    void OnFrame() override;
    void MoveTo(Vec3 position);
};

} // namespace Engine
