/*
 * Makes widgets depend on whether the in-app store is available. A StoreSwitch that wakes before
 * the store is initialized waits for it and then replays its bound value, so that ButtonNoAds can
 * check the store again. ToggleActive_IAP is separate: it sets its objects once on creation, from
 * `reversed` alone.
 */
#include "game/shop/widgets/StoreSwitch.h"

#include "framework/services/store/IAPControl.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/tweeners/ValueTweeners.h"

using Tavrin::IAPControl;

void StoreSwitch::OnAwake() {
    if (!IAPControl::instance().isInitialized) Engine::Routines::Start(this, HearAgainWithStore());
}

// Polls once a frame, and also waits for `data`, which is dereferenced right after the loop.
Engine::Routine StoreSwitch::HearAgainWithStore() {
    while (!IAPControl::instance().isInitialized || !data) co_await Engine::NextFrame();
    OnValueChanged(data->Value(), {});
}

void ButtonNoAds::Describe(Engine::Fields& fields) {
    StoreSwitch::Describe(fields);
    ENGINE_FIELDS(fields, uiTween);
}

void ButtonNoAds::OnAwake() {
    StoreSwitch::OnAwake();
    if (!uiTween) uiTween = object().GetComponent<Engine::PositionTweener>();
    Apply(false);
}

void ButtonNoAds::Apply(bool on) {
    if (!uiTween) return;
    // Rewinding first makes the slide start from its beginning each time, and leaves the object at
    // the start position when the switch is off.
    uiTween->Rewind();
    uiTween->SetEnabled(on && IAPControl::instance().canUse());
}

void ToggleActive_IAP::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, target, targets, reversed);
}

void ToggleActive_IAP::OnCreate() {
    if (target) target->SetActive(!reversed);
    for (const auto& other : targets) other->SetActive(!reversed);
}
