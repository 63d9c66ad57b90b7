#pragma once

#include <optional>
#include <vector>

#include "platform/render/components/Camera.h"
#include "platform/render/components/Renderer.h"

namespace Tavrin {

/// Draws one outline around a whole group of renderers, over everything else that its camera shows.
///
/// The group is drawn on black with `meshMaterial`, and whatever is not black there gets a rim of the "_OutlineSize"
/// (in pixels) and "_OutlineColor" of `effectMaterial`. Changes to the group or the materials show after a rebuild.
class Outline3D : public Engine::Component {
public:
    /// The one enabled last. Disabling any of them empties it.
    static inline Engine::Ref<Outline3D> instance;

    /// These act on `instance`, and answer whether they changed anything.
    static bool AddRenderer(Engine::Renderer& renderer);
    static bool RemoveRenderer(Engine::Renderer& renderer);
    static bool ClearAll();
    static bool Rebuild(bool force = false);

    void Describe(Engine::Fields& fields) override;

    /// Shows the group on black in place of the camera's picture.
    bool visualizeRenderTarget = false;
    /// By default the one on the same object.
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::MaterialPtr effectMaterial;
    Engine::MaterialPtr meshMaterial;
    std::vector<Engine::Ref<Engine::Renderer>> targets;

    void RebuildCommandBuffer();
    void ReleaseAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the last rebuild settled on.
    struct Recording {
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
        Engine::MaterialPtr mesh;
        /// Null to show the group as it was drawn.
        Engine::MaterialPtr effect;
    };

    void Draw(Engine::DrawList& list);

    std::optional<Recording> commandBuffer;
    bool isDirty = false;
};

} // namespace Tavrin
