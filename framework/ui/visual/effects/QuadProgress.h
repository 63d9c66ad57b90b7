#pragma once

#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"

namespace Tavrin {

/// A progress bar in the world, on a quad whose material has the effect `Fill`. It hides once it is full.
class QuadProgress : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the one on the same object.
    Engine::Ref<Engine::MeshRenderer> mr;
    Engine::Color baseColor;
    Engine::Color fillColor{1, 0, 0, 1};

    float progress() const { return fill; }
    void SetProgress(float value);

    virtual void Init();
    virtual void UpdateProps() { UpdateProgress(); }
    void UpdateColors();
    void UpdateProgress();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    float fill = 0.5f;
};

/// A progress bar that turns to face a camera, for as long as that camera lasts.
class QuadProgressBillboard : public QuadProgress {
public:
    void Describe(Engine::Fields& fields) override;

    /// By default the main camera.
    Engine::Ref<Engine::Camera> cam;
    /// Where the bar looks from; by default the camera's own object. Its sideways axis stays the camera's.
    Engine::Ref<Engine::SceneObject> camTransform;
    /// The facing last taken: zero while the bar sits where it looks from.
    Engine::Vec3 forward{0};
    Engine::Vec3 up{0};

    void Init() override;
    void UpdateProps() override;
    void AlignCamera();
};

} // namespace Tavrin
