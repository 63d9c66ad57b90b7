/*
 * Drives a flash by lowering "_FlashAmount" on the sprite's material from a routine, frame by
 * frame.
 */
#include "framework/ui/visual/effects/SpriteFlash.h"

#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Time.h"

using namespace Engine;

namespace Tavrin {

void SpriteFlash::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, color, duration);
    fields.AddAction("Flash", Action{this, &SpriteFlash::Flash});
}

void SpriteFlash::Flash() {
    // Ends a running fade first, as two would write the same property in turn.
    task.Stop();
    if (mat) task = StartRoutine(Fade());
}

void SpriteFlash::OnCreate() {
    mat = Ref(object().GetComponent<SpriteRenderer>())->material();
}

void SpriteFlash::OnFirstFrame() {
    if (mat) mat->properties.SetColor("_FlashColor", color);
}

void SpriteFlash::OnDisable() {
    // Deactivating the object ends the fade, which would leave the sprite lit for good.
    if (mat && !object().activeInHierarchy()) mat->properties.SetFloat("_FlashAmount", 0);
}

Routine SpriteFlash::Fade() {
    // A `duration` of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        mat->properties.SetFloat("_FlashAmount", 1 - elapsed / duration);
        co_await NextFrame();
    }
    // The last step can overshoot: 0.55 of 0.5 seconds gives -0.1, so the end value is set
    // exactly.
    mat->properties.SetFloat("_FlashAmount", 0);
}

} // namespace Tavrin
