/*
 * Simulates particles in one vector, `live`, and draws them as sprites or plain rectangles. While
 * enabled, `Advance` ages and moves the particles, removes the dead and then emits, so newborn
 * ones first move in the following step. Drawing is separate and changes no particle. `localSpace`
 * decides whether the object's transform is applied at birth or at each drawing, and `Emit` and
 * `DrawParticles` must agree on this.
 */
#include "platform/motion/ParticleEmitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/Fields.h"
#include "platform/base/Random.h"
#include "platform/motion/ParticleWidget.h"
#include "platform/render/DrawList.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

// With [0, 1, 1, 0], age 0.25 falls at place 0.75 and gives 0.75. An empty list gives 1, and the
// `min` keeps age 1 inside the list.
float FactorAt(const std::vector<float>& factors, float age) {
    if (factors.empty()) return 1;
    const float place = Clamp01(age) * float(factors.size() - 1);
    const size_t i = size_t(place);
    return Lerp(factors[i], factors[std::min(i + 1, factors.size() - 1)], place - float(i));
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

} // namespace

void ParticleEmitter::Burst::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, time, count);
}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ENGINE_FIELDS(fields, autoPlay, looping, duration, emissionEnabled, rate, bursts, maxParticles, localSpace,
                  ignoreTimeScale, shapeOffset, shapeSize, shapeRadius, shapeDepth, direction, spread, lifetime, speed,
                  size, rotation, spin, gravity, drag, sprite, colors, sizeOverLife, alphaOverLife);
    fields.AddAction("Play", Action(this, &ParticleEmitter::Play));
    fields.AddAction("Stop", Action(this, &ParticleEmitter::Stop));
}

void ParticleEmitter::Play() {
    emitting = true;
    time = owed = 0;
}

// Particles beyond `maxParticles` are dropped, not kept for later.
void ParticleEmitter::Emit(int count) {
    for (; count > 0 && particleCount() < maxParticles; --count) {
        Particle& particle = live.emplace_back();
        const Vec2 inBox = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * shapeSize;
        // The square root spreads births evenly over the disc's area; without it they would crowd
        // in the middle.
        const float fromMiddle = shapeRadius * std::sqrt(Pick({0, 1}));
        particle.position = shapeOffset + Vec3(inBox + Heading(Pick({0, 360})) * fromMiddle, 0);
        particle.position.z -= Pick({0, shapeDepth});
        const Vec2 heading = Heading(direction + Pick({-0.5f, 0.5f}) * spread);
        particle.velocity = Vec3(heading * Pick(speed), 0);
        particle.remainingLifetime = particle.startLifetime = Pick(lifetime);
        particle.size = Pick(size);
        particle.rotation = Pick(rotation);
        particle.spin = Pick(spin);
        if (!colors.empty()) particle.color = colors[chance() % colors.size()];
        // In world space, position, velocity and size are converted once, here, so later movement
        // of the object does not carry the particle along.
        if (localSpace) continue;
        particle.position = object().TransformPoint(particle.position);
        // The 0 leaves the object's position out of the velocity.
        particle.velocity = object().localToWorld() * Vec4(particle.velocity, 0);
        particle.size *= std::abs(object().worldScale().x);
    }
}

void ParticleEmitter::DrawParticles(DrawList& list, Color tint) const {
    const Mat4 space = localSpace ? object().localToWorld() : Mat4(1);
    // A sprite of 64 by 32 gives a height of 0.5 for a width of 1. In world space the factor is 1,
    // as `Emit` has already scaled the size.
    const Vec2 unit = Vec2(1, sprite ? sprite->size().y / sprite->size().x : 1) * glm::length(Vec3(space[0]));
    for (const Particle& particle : live) {
        // `particles()` lets callers set the time to 0, and such a particle stays in the list
        // until the next `Advance`.
        if (particle.remainingLifetime <= 0) continue;
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const Vec2 extent = unit * particle.size * FactorAt(sizeOverLife, age);
        const Rect rect = Rect::FromCorners(-extent / 2.f, extent / 2.f);
        const Color color = particle.color * tint * WHITE.WithAlpha(FactorAt(alphaOverLife, age));
        const Mat4 placed = glm::translate(Mat4(1), Vec3(space * Vec4(particle.position, 1)));
        list.SetTransform(glm::rotate(placed, particle.rotation * DEG_TO_RAD, Vec3(0, 0, 1)));
        sprite ? list.AddSprite(*sprite, rect, color) : list.AddRect(rect, color);
    }
    // Each particle has replaced the list's transform, so the object's own is put back.
    list.SetTransform(object().localToWorld());
}

void ParticleEmitter::DrawShapes(DrawList& list, Color tint) {
    // Without this test, an emitter with a `ParticleWidget` would be drawn twice.
    if (!object().GetComponent<ParticleWidget>()) DrawParticles(list, tint);
}

void ParticleEmitter::OnCreate() {
    chance.seed(Random::NextSeed());
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    FrameLoop::On(FrameLoop::Phase::Animation).Add({this, &ParticleEmitter::Advance});
    if (autoPlay) Play();
}

// Emission and particles both end here, so without `autoPlay` an emitter that is enabled again
// stays empty until it is told to play or emit.
void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    FrameLoop::On(FrameLoop::Phase::Animation).RemoveOwner(this);
    Stop();
    Clear();
}

void ParticleEmitter::Advance() {
    const float seconds = ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    // Exponential decay comes out the same however the time is divided: a drag of 2 leaves about
    // 37% of the speed after 0.5 s, in one step or two.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : live) {
        // Must come before the subtraction, to tell a particle that ages out now from one whose
        // time was already set to 0.
        expired += particle.remainingLifetime > 0 && particle.remainingLifetime <= seconds;
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * slowing + Vec3(gravity, 0) * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    AdvanceEmission(seconds);
}

void ParticleEmitter::AdvanceEmission(float seconds) {
    // With a looping round of 0 s, the loop below would never use up its time.
    constexpr float SHORTEST_ROUND = 0.01f;
    const float round = std::max(duration, SHORTEST_ROUND);
    // A step is cut where a round ends: at 0.9 of a 1 s round, 0.3 s become 0.1 s in this round
    // and, when looping, 0.2 s in the next.
    while (emitting && seconds > 0) {
        const bool endsRound = time + seconds >= round;
        const float until = endsRound ? round : time + seconds;
        // Fractions carry over: 30 a second at 60 frames a second owes 0.5 each frame, which makes
        // one particle every other frame.
        owed += rate * (until - time);
        int count = FloorToInt(owed);
        owed -= float(count);
        // The end of the span is left out, so a burst on a border between steps fires once, and
        // one at or after the round's end does not fire.
        for (const Burst& burst : bursts)
            if (burst.time >= time && burst.time < until) count += burst.count;
        // Time and debt run on while emission is off, so switching it on releases no backlog.
        if (emissionEnabled) Emit(count);

        seconds = endsRound ? seconds - (until - time) : 0;
        time = endsRound ? 0 : until;
        emitting = looping || !endsRound;
    }
}

// Takes one number from `chance` per call, so adding or reordering calls changes what a seed
// produces. Equal ends give that value.
float ParticleEmitter::Pick(Vec2 range) {
    return LerpUnclamped(range.x, range.y, float(chance()) / float(chance.max()));
}

} // namespace Engine
