#include "game/play/stage/Pickups.h"

#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"

void VItemT::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, id);
    fields.Add("sprBody", sprBody).Required();
}

void VItemT::OnCreate() {
    // As drawn: a renderer may give the sprite another size than its own.
    width = sprBody->localBounds().width * object().localScale().x;
}

void VItemT::Dispose() {
    // Switched off first, so that a second physics step in this frame cannot pick it up again.
    object().SetActive(false);
    object().Destroy();
}
