/*
 * Swaps the renderer's shared material for the outline material while enabled, and writes size and
 * colour as overrides on that renderer.
 */
#include "framework/ui/visual/effects/SpriteOutlineDetail.h"

#include <utility>

#include "platform/assets/Fields.h"
#include "platform/base/text/NumberText.h"

using namespace Engine;

namespace Tavrin {

MaterialPtr SpriteOutlineDetail::DEFAULT_MATERIAL() {
    return Material::Load("Materials/SpriteOutlineDetail");
}

void SpriteOutlineDetail::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, spriteRenderer, outlineSize, color);
    // Without a number the authored size is written again.
    fields.AddAction("UpdateOutline", Fields::NamedAction(this, [this](const std::string& outline) {
                         UpdateOutline(TryParse<float>(outline, Culture::Invariant()).value_or(outlineSize));
                     }));
}

// `outline` is not stored, so enabling the component again returns to `outlineSize`.
void SpriteOutlineDetail::UpdateOutline(float outline) {
    spriteRenderer->overrides.SetFloat("_OutlineSize", outline);
    spriteRenderer->overrides.SetColor("_OutlineColor", color);
}

void SpriteOutlineDetail::OnEnable() {
    if (!spriteRenderer) spriteRenderer = object().GetComponent<SpriteRenderer>();
    // Takes the old material and sets the new one in one step; `OnDisable` relies on `mat` to undo
    // it.
    mat = std::exchange(spriteRenderer->sharedMaterial, DEFAULT_MATERIAL());
    UpdateOutline(outlineSize);
}

void SpriteOutlineDetail::OnDisable() {
    // The renderer may be gone before this component is disabled.
    if (spriteRenderer) spriteRenderer->sharedMaterial = mat;
}

} // namespace Tavrin
