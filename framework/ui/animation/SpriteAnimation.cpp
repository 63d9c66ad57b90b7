/*
 * Exposes the fields of a sprite's frame animation and tears it down on request.
 */
#include "framework/ui/animation/SpriteAnimation.h"

#include "framework/ui/visual/SpriteObject.h"

namespace Tavrin {

void SpriteAnimation::Describe(Engine::Fields& fields) {
    FrameAnimation::Describe(fields);
    ENGINE_FIELDS(fields, sprTarget, frames);
    fields.AddAction("Dispose", Engine::Action(this, &SpriteAnimation::Dispose));
}

void SpriteAnimation::Dispose() {
    // Looked up first, since the way to the SpriteObject leads through the target that the next
    // line clears.
    SpriteObject* sprite = sprTarget ? sprTarget->object().GetComponent<SpriteObject>() : nullptr;
    sprTarget = nullptr;
    Retire();
    sprite ? sprite->Dispose() : object().DestroyNow();
}

} // namespace Tavrin
