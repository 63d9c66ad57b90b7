/*
 * Prepares a stage as it is created, chiefly by giving each unnumbered pickup an id, and also
 * hides the layout grid and reports the background's bounds.
 */
#include "game/play/stage/StageTemplate.h"

#include "game/play/stage/Pickups.h"
#include "game/play/stage/pieces/FoodTrail.h"
#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"

void StageTemplate::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, bg);
}

Engine::Bounds StageTemplate::GetBackgroundBounds() const {
    if (!bg || !bg->sprite) return {};
    const Engine::Rect rect = bg->sprite->bounds();
    return Engine::Bounds::FromCorners({rect.min(), 0}, {rect.max(), 0});
}

void StageTemplate::OnCreate() {
    // Trails come before the search for pickups, so that food laid by them is numbered too.
    for (FoodTrail* trail : object().GetComponentsInChildren<FoodTrail>(true)) trail->Lay();

    const std::vector<VItemT*> pickups = object().GetComponentsInChildren<VItemT>(true);
    int nextId = 0;
    // New ids start above the highest authored one and so cannot repeat it. Authored 0 and 4
    // beside two at -1 give 5 and 6.
    for (const VItemT* pickup : pickups) nextId = std::max(nextId, pickup->id + 1);
    for (VItemT* pickup : pickups)
        if (pickup->id < 0) pickup->id = nextId++;
}

void grid_to_hide::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, edit_play);
}

void grid_to_hide::OnCreate() {
    if (!edit_play) object().SetActive(false);
}
