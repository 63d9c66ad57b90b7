/*
 * Pulls an emitter's particles to the local origin, which sits on the target, and reports each
 * arrival. `Play` prepares the emitter once and arms the callbacks; each late frame then shapes
 * the emitter, steers the particles and counts those that arrived or expired. `SetBurstAmount`
 * sets how many arrivals make a finished burst.
 */
#include "framework/ui/visual/particles/VacuumParticles.h"

#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"

using namespace Engine;

void VacuumParticles::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, autoPlay, suctionVel, shapeZ, shapeRad, uDEccentricity, sinFrequency, sinMultiplier,
                  targetPos);
    fields.AddAction("Init", {this, &VacuumParticles::Init});
    // From a template it keeps the callbacks that the code gave it.
    fields.AddAction("Play", {this, [this] { Play(onStep, onProgress, onFinish); }});
    fields.AddAction("SetBurstAmount", this, &VacuumParticles::SetBurstAmount);
    fields.AddAction("Stop", {this, &VacuumParticles::Stop});
    fields.AddAction("Clear", {this, &VacuumParticles::Clear});
}

void VacuumParticles::Init() {
    if (isInited) return;
    if (targetPos) SetTarget(*targetPos);
    ps = object().GetComponent<ParticleEmitter>();
    // `Steer` treats the origin as the goal, so positions have to be relative to this object.
    ps->localSpace = true;
    expiredSeen = ps->expiredCount();
    ShapeEmitter(); // The first particles are born before the first late step.
    isInited = true;
}

void VacuumParticles::SetTarget(SceneObject& target) {
    targetPos = target;
    object().SetPosition(target.position());
}

void VacuumParticles::SetBurstAmount(int amount) {
    totalParticles = amount;
    finishedParticles = 0;
    // Expiries from before this burst must not count towards it. Before `Init` there is no emitter
    // yet, and `Init` takes the baseline itself.
    if (ps) expiredSeen = ps->expiredCount();
}

void VacuumParticles::SetCallbacks(StepCallback step, ProgressCallback progress, Action finish) {
    onStep = std::move(step);
    onProgress = std::move(progress);
    onFinish = std::move(finish);
}

void VacuumParticles::Play(StepCallback step, ProgressCallback progress, Action finish) {
    Init();
    SetCallbacks(std::move(step), std::move(progress), std::move(finish));
    isFinished = false;
    hasPlayed = true;
    SetEnabled(true);
}

void VacuumParticles::Clear() {
    Stop();
    if (!ps) return;
    ps->Stop();
    ps->Clear();
}

void VacuumParticles::OnFirstFrame() {
    Init();
    if (autoPlay)
        Play(onStep, onProgress, onFinish);
    else if (!hasPlayed)
        Stop();
}

void VacuumParticles::OnLateFrame() {
    if (isFinished) return;
    ShapeEmitter();
    // Takes just the expiries since the last look: a total of 13 after 10 gives 3.
    const int expired = int(ps->expiredCount() - std::exchange(expiredSeen, ps->expiredCount()));
    Report(expired + Steer());
}

void VacuumParticles::ShapeEmitter() {
    ps->shapeOffset = {0, 0, shapeZ};
    ps->shapeRadius = shapeRad;
    // Lifetime is distance over speed: a depth of 10 at a speed of 5 lasts 2 seconds.
    ps->lifetime = Vec2(shapeZ / suctionVel);
}

int VacuumParticles::Steer() {
    constexpr float ARRIVED = 0.00001f;
    int arrivals = 0;
    for (Particle& particle : std::span(ps->particles()).first(std::clamp(totalParticles, 0, ps->particleCount()))) {
        const float z = particle.position.z;
        // Catching tiny and negative depths here also keeps the division by `z` below from blowing
        // up.
        if (z <= ARRIVED) {
            particle.remainingLifetime = 0;
            ++arrivals;
            continue;
        }
        const Vec2 wobble =
            sinMultiplier * std::pow(z / shapeZ, uDEccentricity) * glm::sin(z + float(Time::now()) * sinFrequency);
        // Dividing by `z` makes the approach speed equal for all depths and aims at the origin.
        // Without wobble, (2, 0, 4) at a speed of 8 gets (-4, 0, -8) and arrives after half a
        // second.
        particle.velocity = suctionVel * (Vec3(wobble, 0) - particle.position / z);
    }
    return arrivals;
}

void VacuumParticles::Report(int arrivals) {
    for (; arrivals > 0 && finishedParticles < totalParticles; --arrivals) {
        onStep(++finishedParticles);
        onProgress(float(finishedParticles) / float(totalParticles));
        // `SetBurstAmount` resets the counter to 0, which is how a new burst shows here; the
        // arrivals left over belong to the old one.
        if (finishedParticles == 0 || !isActiveAndEnabled()) return; // A callback started another burst, or stopped.
    }
    if (totalParticles <= 0 || finishedParticles != totalParticles) return;
    // Set before the callback, so that a `Play` from inside `onFinish` can clear it again and keep
    // running.
    isFinished = true;
    onFinish();
}
