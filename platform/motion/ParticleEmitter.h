#pragma once

#include <random>
#include <vector>

#include "platform/render/components/Renderer.h"
#include "platform/render/images/Sprite.h"

namespace Engine {

struct Particle {
    /// In the emitter's space or the world's: see `ParticleEmitter::localSpace`.
    Vec3 position;
    Vec3 velocity;
    /// A particle whose time is up is removed in the next frame.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
};

/// Emits, moves and draws small sprites. Cameras draw them, unless a `ParticleWidget` puts them into a panel.
/// Lengths are in the object's own units, and a `Vec2` called a range is the least and the most of a random draw.
class ParticleEmitter : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;
        void Describe(Fields& fields);
    };

    /// Offers the actions "Play" and "Stop".
    void Describe(Fields& fields) override;

    /// Plays whenever it is switched on.
    bool autoPlay = true;
    bool looping = false;
    /// How long one round of emission lasts.
    float duration = 1;
    bool emissionEnabled = true;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    /// Whether live particles move with the object.
    bool localSpace = true;
    bool ignoreTimeScale = false;

    /// Particles are born in a box of `shapeSize`, rounded by `shapeRadius`, about `shapeOffset`.
    Vec3 shapeOffset;
    Vec2 shapeSize;
    float shapeRadius = 0;
    /// They are born up to this much short of the offset's z.
    float shapeDepth = 0;
    /// They set out within `spread` degrees about `direction`.
    float direction = 90;
    float spread = 360;

    /// Ranges. `rotation` is in degrees, `spin` in degrees a second, and `size` is the sprite's width.
    Vec2 lifetime{1}, speed, size{1}, rotation, spin;
    Vec2 gravity;
    /// The rate at which speed decays, a second.
    float drag = 0;

    /// Without one, particles are squares.
    SpritePtr sprite;
    /// Each particle takes one of them.
    std::vector<Color> colors;
    /// Factors spread evenly over a particle's life: [0, 1, 1, 0] fades in and out.
    std::vector<float> sizeOverLife, alphaOverLife;

    /// Starts the emission over; particles that are alive go on. The first are born in the next animation step.
    void Play();
    /// Ends the emission, and lets the particles live out their time.
    void Stop() { emitting = false; }
    void Clear() { live.clear(); }
    /// Adds particles now, as far as `maxParticles` allows.
    void Emit(int count);
    /// True while it emits or has particles.
    bool isPlaying() const { return emitting || !live.empty(); }

    /// Oldest first. They may be changed.
    std::vector<Particle>& particles() { return live; }
    int particleCount() const { return int(live.size()); }
    /// How many have ever died of age. Those that were cleared, or whose time was set to 0, do not count.
    int64_t expiredCount() const { return expired; }

    /// The sprites face the camera, however the object is turned.
    void DrawParticles(DrawList& list, Color tint) const;

protected:
    void DrawShapes(DrawList& list, Color tint) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    void AdvanceEmission(float seconds);
    float Pick(Vec2 range);

    std::vector<Particle> live;
    /// Its own, so that effects take only one number from the engine's.
    std::minstd_rand chance;
    bool emitting = false;
    float time = 0;
    float owed = 0;
    int64_t expired = 0;
};

} // namespace Engine
