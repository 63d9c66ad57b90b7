/*
 * Carries out what each trigger does when it is set off. Every StartAction here first calls
 * SpendIfOneShot; where the result is used, a one-shot applies its configured state, while a
 * repeating trigger goes by the target's present one.
 */
#include "game/play/stage/triggers/Triggers.h"

#include "game/model/Game.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"

void StartTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, target, forceStart);
}

void StartTrigger::StartAction() {
    const bool once = SpendIfOneShot();
    // A repeating trigger that does not force a start acts only on a behaviour that is not ready.
    if (target && (once || forceStart || !target->isReady())) target->ManualStart();
}

void ToggleReadyTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, target, ready);
}

void ToggleReadyTrigger::StartAction() {
    const bool once = SpendIfOneShot();
    if (target) target->SetReady(once ? ready : !target->isReady());
}

void ToggleTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, target, active);
}

void ToggleTrigger::StartAction() {
    const bool once = SpendIfOneShot();
    // With active set to true, a one-shot leaves the target on however it was before; a repeating
    // trigger flips it at each touch.
    if (target) target->SetActive(once ? active : !target->activeSelf());
}

void TimeTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, targets, active);
    fields.Add("startAfter", time.startAfter);
    fields.Add("stopAfter", time.stopAfter);
}

void TimeTrigger::OnFirstFrame() {
    isTiming = true;
    time.Restart();
    // With a delay still to run, the collider stays off until OnFrame has counted it down.
    if (!time.isStarted()) ToggleCollider(false);
}

void TimeTrigger::OnFrame() {
    // Time outside play does not count towards either limit.
    if (!Game::isPlaying() || !isTiming) return;
    if (time.CountToStart(Engine::Time::delta())) ToggleCollider(true);
    isTiming = !time.CountToStop(Engine::Time::delta());
}

void TimeTrigger::StartAction() {
    const bool once = SpendIfOneShot();
    // Ends the counting, so that OnFrame cannot switch the collider of a spent trigger on again.
    if (once) isTiming = false;
    for (const auto& target : targets)
        if (target) target->SetActive(once ? active : !target->activeSelf());
}

void TutorialTrigger::Describe(Engine::Fields& fields) {
    VTrigger::Describe(fields);
    ENGINE_FIELDS(fields, targetPageIndex, nextTrigger);
}

void TutorialTrigger::StartAction() {
    SpendIfOneShot();
    // Comes before the delegate, so listeners find the next trigger already switched on.
    if (nextTrigger) nextTrigger->SetActive(true);
    onAction(targetPageIndex);
}
