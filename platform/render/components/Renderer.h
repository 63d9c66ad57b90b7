#pragma once

#include <string>

#include "platform/render/DrawQueue.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

class Camera;

/// A component that the cameras which see its object's layer draw while it is enabled.
/// A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component, public Drawable {
public:
    /// The place of a name in "sorting-layers.json", counted from "Default". An unknown name gives 0.
    static int SortingLayerOf(const std::string& name);
    static void Collect(const Camera& camera, DrawQueue& queue);

    void Describe(Fields& fields) override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Null draws like the default. Authored as "material".
    MaterialPtr sharedMaterial = Material::Default();
    /// This renderer's own values, which hold over the material's.
    MaterialProperties overrides;

    /// A material that only this renderer uses, copied from the shared one when first asked for.
    const MaterialPtr& material();

    /// The box around what it draws, in local units and in the world.
    virtual Rect localBounds() const { return {}; }
    Bounds bounds() const;

    void Draw(DrawList& list) final;
    /// Draws it with another material than its own.
    void DrawWith(DrawList& list, const Material& look);

protected:
    /// Adds its shapes, multiplied by `tint`. The list's transform is the object's. An effect may call it repeatedly.
    virtual void DrawShapes(DrawList& list, Color tint) = 0;
    /// The local size of one pixel of its art, which outlines are measured in.
    virtual float artPixelSize() const { return 0.01f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    const MaterialProperties& Holder(const Material& look, std::string_view property) const;
    void DrawOutline(DrawList& list, const Material& look);
    void DrawFill(DrawList& list, const Material& look);

    std::weak_ptr<Material> ownMaterial;
    size_t slot = 0;
};

} // namespace Engine
