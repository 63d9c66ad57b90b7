/*
 * Makes a trigger one-shot by switching off its collider once spent; a missing collider does not
 * change what SpendIfOneShot answers.
 */
#include "game/play/stage/triggers/VTrigger.h"

#include "platform/assets/Fields.h"
#include "platform/physics/Collider.h"

void VTrigger::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, collider2D, oneShot);
}

bool VTrigger::SpendIfOneShot() {
    if (oneShot) ToggleCollider(false);
    return oneShot;
}

void VTrigger::ToggleCollider(bool enabled) {
    if (collider2D) collider2D->SetEnabled(enabled);
}
