/*
 * Turns a reward into a particle count, fires it as a single burst, and hands the same count and
 * the callbacks to the vacuum. The callback setters pass straight through to the vacuum and do
 * nothing without one.
 */
#include "framework/ui/visual/particles/ParticleBurstControl.h"

#include "platform/assets/Fields.h"
#include "platform/base/text/NumberText.h"

using namespace Engine;

void ParticleBurstControl::Describe(Fields& fields) {
    fields.Add("ps", ps).Required();
    ENGINE_FIELDS(fields, vp, burstAmountMin, burstAmountScale, burstAmountAdd);
    // "Play:12" fires twelve particles; without a number, `burstAmountMin`.
    fields.AddAction("Play", Fields::NamedAction(this, [this](const std::string& count) {
                         Play(TryParse<int>(count, Culture::Invariant()).value_or(0));
                     }));
    fields.AddAction("Stop", {this, &ParticleBurstControl::Stop});
    // "Init:25" fires the burst for a reward of 25.
    fields.AddAction("Init", Fields::NamedAction(this, [this](const std::string& reward) {
                         Init(ParseActionArgument<int>(reward), true);
                     }));
}

void ParticleBurstControl::Init(int reward, bool play, StepCallback step, ProgressCallback progress, Action finish) {
    const bool oneForEach = burstAmountMin >= 1 && reward <= burstAmountMin;
    // With the default settings a reward of 3 gives 3 particles, and one of 40 gives 5 + 4 = 9. A
    // `burstAmountMin` below 1 turns the one-for-each case off.
    burstAmount = oneForEach ? reward : burstAmountAdd + RoundToInt(burstAmountScale * float(reward));
    if (play) Play(burstAmount, step, progress, finish);
}

void ParticleBurstControl::Play(int count, StepCallback step, ProgressCallback progress, Action finish) {
    if (count <= 0) count = burstAmountMin;
    object().SetActive(true);
    ps->emissionEnabled = true;
    // Without a steady rate, the burst at time 0 is the only source of particles, so their number
    // matches `count`.
    ps->rate = 0;
    ps->bursts = {{0, count}};
    ps->Play();
    if (!vp) return;
    // The vacuum finishes after as many arrivals as it is told to expect. A count above the
    // emitter's maximum would leave it waiting for particles that are never emitted.
    vp->SetBurstAmount(std::min(count, ps->maxParticles));
    // An auto-playing vacuum starts itself in its first frame with the callbacks it holds, so it
    // is only given them.
    vp->isAutoPlay() ? vp->SetCallbacks(step, progress, finish) : vp->Play(step, progress, finish);
}

void ParticleBurstControl::Stop() {
    ps->Stop();
    if (vp) vp->Clear();
    ps->Clear();
}

void ParticleBurstControl::SetCallbacks(StepCallback step, ProgressCallback progress, Action finish) {
    if (vp) vp->SetCallbacks(step, progress, finish);
}

void ParticleBurstControl::SetOnStepCallback(StepCallback step) {
    if (vp) vp->SetOnStepCallback(step);
}

void ParticleBurstControl::SetOnProgressCallback(ProgressCallback progress) {
    if (vp) vp->SetOnProgressCallback(progress);
}

void ParticleBurstControl::SetOnFinishCallback(Action finish) {
    if (vp) vp->SetOnFinishCallback(finish);
}
