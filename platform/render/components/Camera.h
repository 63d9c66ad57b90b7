#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/CallbackList.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Component.h"

namespace Engine {

class DrawList;

/// A view of the scene along its object's z axis. Screen points are pixels from the lower left corner; viewport points
/// run from 0 to 1 across the camera's own rectangle. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    /// The first enabled camera whose object has the tag "MainCamera"; null without one.
    static Camera* main();
    /// The enabled cameras, by depth.
    static std::vector<Camera*> All();
    /// The enabled camera of the greatest depth that draws that layer on the screen; null without one.
    static Camera* ForLayer(int layer);

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    bool orthographic = true;
    /// The vertical angle of a camera that is not orthographic.
    float fieldOfView = 60;
    /// Cameras of greater depth draw later.
    float depth = 0;
    /// One bit for each layer that it draws. Templates list the layers: "layers": [0, 5].
    uint32_t layerMask = ~0u;
    /// What it covers its rectangle with first; without one it draws over the cameras before it.
    std::optional<Color> clearColor;
    /// Its part of the target, in fractions.
    Rect viewport{0, 0, 1, 1};
    /// Null for the screen.
    TexturePtr target;
    /// Runs after the camera's own drawing, to add to it.
    CallbackList<DrawList&> onDrawn;

    bool Sees(int layer) const { return layerMask >> (layer & 31) & 1; }
    Rect pixelRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// To screen points, before the division by w.
    Mat4 worldToPixels() const;

    /// Adds its view to the list, enabled or not.
    void Draw(DrawList& list) const;
    /// Draws its view into a texture now, as if that were its target.
    void RenderTo(const TexturePtr& texture);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
