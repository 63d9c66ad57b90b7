/*
 * Keeps a checkpoint's two looks and their animations in step with one flag. Show and Hide ignore
 * a call that would change nothing, so listeners hear only real switches to on.
 */
#include "game/play/stage/triggers/CheckPointTrigger.h"

#include "framework/ui/animation/AnimationExtension.h"
#include "platform/assets/Fields.h"
#include "platform/motion/ClipPlayer.h"

void CheckPointTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, targetOff, targetOn, animOff, animOn);
}

void CheckPointTrigger::Show() {
    if (on) return;
    Switch(true);
    // Comes after the switch, so listeners already find isOn true.
    onChecked(*this);
}

void CheckPointTrigger::Hide() {
    if (on) Switch(false);
}

void CheckPointTrigger::Switch(bool toOn) {
    on = toOn;
    if (targetOff) targetOff->SetActive(!on);
    if (targetOn) targetOn->SetActive(on);
    if (const auto& leaving = on ? animOff : animOn) Tavrin::AnimationExtension::Stop(*leaving);
    if (const auto& coming = on ? animOn : animOff) Tavrin::AnimationExtension::NormalPlay(*coming);
}
