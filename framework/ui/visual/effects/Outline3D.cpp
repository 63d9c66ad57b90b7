/*
 * Keeps a list of renderers, paints them as a flat mask after the camera has drawn, and lays the
 * mask or its rim over the picture. The static methods edit the list of `instance` and mark it
 * dirty; `Rebuild` then copies list and materials into `commandBuffer`, which is all that `Draw`
 * takes its group from. Enabling also records, and disabling unhooks from the camera and drops the
 * recording.
 */
#include "framework/ui/visual/effects/Outline3D.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "framework/ui/visual/textures/TextureDrawingExtension.h"
#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"

using namespace Engine;

namespace Tavrin {
namespace {

/// A clear picture but for the rim around what is not black in `mask`.
TexturePtr RimAround(const Texture& mask, int width, Color color) {
    const auto isLit = [&](int x, int y) { return mask.GetPixel(x, y) != BLACK; };
    TexturePtr rim = Texture::Create(mask.size());
    std::vector<Vec2i> lit;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!isLit(x, y)) continue;
            lit.emplace_back(x, y);
            // Circles are needed only where a lit pixel has an unlit neighbour; those around inner
            // pixels would add nothing outside the shape that matters to its rim.
            if (!isLit(x - 1, y) || !isLit(x + 1, y) || !isLit(x, y - 1) || !isLit(x, y + 1))
                TextureDrawingExtension::DrawFilledCircle(*rim, x, y, width, color);
        }
    }
    // Has to wait until all circles are drawn, since each one also covers lit pixels. Clearing
    // them during the scan would let later circles paint over the inside again.
    for (Vec2i at : lit) rim->SetPixel(at.x, at.y, CLEAR);
    return rim;
}

} // namespace

bool Outline3D::AddRenderer(Renderer& renderer) {
    if (!instance || std::ranges::count(instance->targets, Ref(renderer))) return false;
    instance->targets.emplace_back(renderer);
    // The assignment doubles as the answer: it marks the list as changed and returns true.
    return instance->isDirty = true;
}

bool Outline3D::RemoveRenderer(Renderer& renderer) {
    if (!instance || !std::erase(instance->targets, Ref(renderer))) return false;
    return instance->isDirty = true;
}

bool Outline3D::ClearAll() {
    if (!instance || instance->targets.empty()) return false;
    instance->targets.clear();
    return instance->isDirty = true;
}

bool Outline3D::Rebuild(bool force) {
    if (!instance || !(force || instance->isDirty)) return false;
    instance->isDirty = false;
    instance->RebuildCommandBuffer();
    return true;
}

void Outline3D::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, visualizeRenderTarget, targetCamera, effectMaterial, meshMaterial, targets);
    fields.AddAction("RebuildCommandBuffer", {this, &Outline3D::RebuildCommandBuffer});
    fields.AddAction("ReleaseAll", {this, &Outline3D::ReleaseAll});
    fields.AddAction("ClearAll", {this, [] { ClearAll(); }});
    fields.AddAction("Rebuild", Fields::NamedAction(this, [](const std::string& force) { Rebuild(force == "true"); }));
}

void Outline3D::RebuildCommandBuffer() {
    if (!targetCamera) return;
    targetCamera->onDrawn.Add({this, &Outline3D::Draw});
    commandBuffer.reset();
    // Copies the list, so adding or removing a renderer leaves the drawn outline alone until the
    // next rebuild.
    if (meshMaterial && effectMaterial)
        commandBuffer = Recording{targets, meshMaterial, visualizeRenderTarget ? nullptr : effectMaterial};
}

void Outline3D::ReleaseAll() {
    // `targets` is left untouched, so enabling the component again brings back the same group.
    if (targetCamera) targetCamera->onDrawn.RemoveOwner(this);
    commandBuffer.reset();
}

void Outline3D::OnEnable() {
    instance = this;
    if (!targetCamera) targetCamera = object().GetComponent<Camera>();
    RebuildCommandBuffer();
}

void Outline3D::OnDisable() {
    instance = nullptr;
    ReleaseAll();
}

void Outline3D::Draw(DrawList& list) {
    if (!commandBuffer) return;
    const Rect view = targetCamera->pixelRect();
    const Mat4 worldToPixels = targetCamera->worldToPixels();
    TexturePtr picture = Texture::Create(glm::round(view.size()), BLACK);
    Graphics::Paint(*picture, [&](DrawList& group) {
        // Shifts the camera's rectangle to the origin of the picture: with a view starting at x =
        // 400, a point at pixel 450 lands in column 50.
        group.SetView(glm::translate(Mat4(1), Vec3(-view.min(), 0)) * worldToPixels, {0, 0, view.width, view.height});
        for (const Ref<Renderer>& renderer : commandBuffer->renderers)
            if (renderer) renderer->DrawWith(group, *commandBuffer->mesh);
    });
    if (const MaterialPtr& effect = commandBuffer->effect)
        picture = RimAround(*picture, RoundToInt(effect->properties.GetFloat("_OutlineSize")),
                            effect->properties.GetColor("_OutlineColor"));

    // The picture is already in pixels, so it is added without the camera's transform. The world
    // view is set again afterwards for whatever is added to the list next.
    list.SetView(Mat4(1), view);
    list.AddTexture(*picture, view);
    list.SetView(worldToPixels, view);
}

} // namespace Tavrin
