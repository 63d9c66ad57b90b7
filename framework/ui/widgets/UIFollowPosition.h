#pragma once

#include "platform/render/components/Camera.h"

namespace Tavrin {

/// Keeps its widget over a point of the scene.
class UIFollowPosition : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Follows the point through the main camera and the interface camera of its own layer.
    void Init(Engine::Vec3 target);
    void Init(Engine::Vec3 target, Engine::Camera* cam3D, Engine::Camera* cam2D);
    void Init(Engine::Camera* cam3D, Engine::Camera* cam2D);

    Engine::Vec3 target;

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    Engine::Ref<Engine::Camera> cam3D;
    Engine::Ref<Engine::Camera> cam2D;
};

} // namespace Tavrin
