/*
 * Keeps the list of enabled renderers, queues those a camera sees, and draws each with its
 * material's effect. `OnEnable` and `OnDisable` maintain the list that `Collect` walks. `DrawWith`
 * sets the transform and effect, then hands over to an outline, fill or pixelation, or calls the
 * subclass's `DrawShapes` itself. Properties are looked up through `Holder`, so overrides win one
 * property at a time.
 */
#include "platform/render/components/Renderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/components/Camera.h"

namespace Engine {
namespace {

constexpr int OUTLINE_DIRECTIONS = 16;

/// The enabled renderers, oldest first. One that leaves only empties its slot, until half the slots are empty.
struct EnabledRenderers {
    std::vector<Renderer*> slots;
    size_t empty = 0;
};

// Allocated once and not destroyed, so a renderer disabled while the program exits still finds the
// list.
EnabledRenderers& enabledRenderers() {
    static auto& renderers = *new EnabledRenderers;
    return renderers;
}

} // namespace

// With the layers Back, Default and Front, the results are -1, 0 and 1. The file is read once, at
// the first call.
int Renderer::SortingLayerOf(const std::string& name) {
    static const std::vector<std::string> layers = Assets::ReadJson("sorting-layers.json");
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? 0 : int(found - std::ranges::find(layers, "Default"));
}

void Renderer::Collect(const Camera& camera, DrawQueue& queue) {
    for (Renderer* renderer : enabledRenderers().slots) {
        if (!renderer || !camera.Sees(renderer->object().layer)) continue;
        const MaterialPtr& look = renderer->sharedMaterial;
        queue.Add({renderer->sortingLayer, renderer->sortingOrder,
                   look ? look->renderQueue : Material::DEFAULT_RENDER_QUEUE, -renderer->object().position().z},
                  *renderer);
    }
}

void Renderer::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, sortingLayer, sortingOrder, overrides);
    fields.Add("material", sharedMaterial);
}

// Copies again after another `sharedMaterial` is assigned, since that no longer matches
// `ownMaterial`. The weak pointer does not keep a replaced copy alive.
const MaterialPtr& Renderer::material() {
    if (!sharedMaterial || sharedMaterial != ownMaterial.lock()) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *Material::Default());
        ownMaterial = sharedMaterial;
    }
    return sharedMaterial;
}

Bounds Renderer::bounds() const {
    const Rect local = localBounds();
    const Mat4& matrix = object().localToWorld();
    // Each axis adds its absolute share, so the box still encloses a rotated shape: a unit square
    // turned by 45 degrees gets half extents of about 0.71.
    return {object().TransformPoint({local.center(), 0}),
            (glm::abs(Vec3(matrix[0])) * local.width + glm::abs(Vec3(matrix[1])) * local.height) / 2.f};
}

void Renderer::Draw(DrawList& list) {
    DrawWith(list, sharedMaterial ? *sharedMaterial : *Material::Default());
}

void Renderer::DrawWith(DrawList& list, const Material& look) {
    list.SetTransform(object().localToWorld());
    list.SetEffect(Effect::Tint);
    switch (look.effect) {
        case Effect::Outline: return DrawOutline(list, look);
        case Effect::Fill: return DrawFill(list, look);
        case Effect::Pixelate: return list.AddPixelation(localBounds(), Holder(look, "_Size").GetVector("_Size"));
        // The silhouette is opaque because the tint passed to `DrawShapes` already carries the
        // alpha.
        case Effect::White: list.SetSilhouette(look.color.WithAlpha(1)); break;
        default: list.SetEffect(look.effect);
    }
    DrawShapes(list, look.color);

    if (overrides.empty() && look.properties.empty()) return;
    // The flash is a second pass over the shapes: a material alpha of 0.5 and a flash of 0.4 draw
    // it at 0.2.
    if (const float flash = Holder(look, "_FlashAmount").GetFloat("_FlashAmount"); flash > 0) {
        list.SetSilhouette(Holder(look, "_FlashColor").GetColor("_FlashColor"));
        DrawShapes(list, WHITE.WithAlpha(look.color.a * flash));
    }
}

const MaterialProperties& Renderer::Holder(const Material& look, std::string_view property) const {
    return overrides.Has(property) ? overrides : look.properties;
}

void Renderer::DrawOutline(DrawList& list, const Material& look) {
    const Mat4& matrix = object().localToWorld();
    const float width = Holder(look, "_OutlineSize").GetFloat("_OutlineSize") * artPixelSize();
    list.SetSilhouette(Holder(look, "_OutlineColor").GetColor("_OutlineColor"));
    for (int i = 0; width > 0 && i < OUTLINE_DIRECTIONS; ++i) {
        const float angle = 2 * PI * float(i) / OUTLINE_DIRECTIONS;
        Mat4 shifted = matrix;
        // The offset runs along the object's own axes, so the outline turns and scales with it. A
        // size of 2 at 0.01 per art pixel shifts each copy by 0.02 local units.
        shifted[3] += (matrix[0] * std::cos(angle) + matrix[1] * std::sin(angle)) * width;
        list.SetTransform(shifted);
        DrawShapes(list, look.color);
    }
    // The shape itself comes last, to lie over its shifted copies, and needs the plain effect and
    // transform back.
    list.SetEffect(Effect::Tint);
    list.SetTransform(matrix);
    DrawShapes(list, look.color);
}

void Renderer::DrawFill(DrawList& list, const Material& look) {
    const Rect whole = localBounds();
    // Bounds from -0.5 to 0.5 with a fill of 0.3 split at -0.2. Clamping keeps both parts inside
    // the bounds.
    const float split = whole.x + whole.width * Clamp01(Holder(look, "_Fill").GetFloat("_Fill"));
    const std::pair<Rect, const char*> parts[] = {
        {Rect::FromCorners(whole.min(), {split, whole.max().y}), "_FillColor"},
        {Rect::FromCorners({split, whole.y}, whole.max()), "_BaseColor"}};
    for (const auto& [part, color] : parts) {
        list.SetTransform(object().localToWorld());
        list.PushClip(part);
        DrawShapes(list, look.color * Holder(look, color).GetColor(color));
        list.PopClip();
    }
}

void Renderer::OnEnable() {
    // The index is taken before the push, so it names the new entry. `OnDisable` relies on it.
    slot = enabledRenderers().slots.size();
    enabledRenderers().slots.push_back(this);
}

void Renderer::OnDisable() {
    auto& [slots, empty] = enabledRenderers();
    slots[slot] = nullptr;
    // Of five slots, the third to empty triggers the clean-up, as 3 * 2 reaches 5. Erasing keeps
    // the order of the rest.
    if (++empty * 2 < slots.size()) return;
    std::erase(slots, nullptr);
    // Erasing moved the survivors, so their stored indices must follow, or a later disable would
    // clear another renderer's slot.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->slot = i;
    empty = 0;
}

} // namespace Engine
