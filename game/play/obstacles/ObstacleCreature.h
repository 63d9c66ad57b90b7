#pragma once

#include "framework/core/geometry/CircleData.h"
#include "platform/scene/SceneObject.h"

namespace Tavrin {
class SpriteAnimation;
class SpriteObject;
} // namespace Tavrin

/// The spiky creature that is the obstacle of both modes. It appears, watches the snake while its two body layers turn
/// against each other, and bursts when a shield hits it.
class ObstacleCreature : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Places and sizes it, in gameplay pixels, and lets it appear.
    void Init(const Tavrin::CircleData& circle);
    /// One frame of its eye and its turning. It does nothing while it appears or dies.
    void Update_(float deltaTime);
    void Die();
    void Dispose() { object().DestroyNow(); }

    /// It can be hit from when it has appeared until it starts to die.
    bool isReady() const { return ready; }
    /// True once it has finished dying.
    bool isDead() const { return dead; }
    bool isLive() const { return ready && !dead; }

    /// In gameplay pixels.
    float radius() const;
    float size() const { return 2 * radius(); }
    /// Either resizes every layer.
    void SetRadius(float radius);
    void SetSize(float size) { SetRadius(size / 2); }
    float x() const;
    float y() const;
    Engine::Vec3 position() const { return object().localPosition(); }

protected:
    /// `secondLayerScale` sizes the second body layer and the animations against the first layer.
    explicit ObstacleCreature(float secondLayerScale) : layerScale(secondLayerScale) {}
    /// Runs whenever `isLive` may have changed.
    virtual void OnLifeChanged() {}
    /// From here to the snake's head.
    virtual Engine::Vec3 OffsetToSnake() const;

    bool usePresentAni = true;

private:
    void OnPresent();
    void OnDead();
    void OpenEye();
    void CloseEye();
    void HideEye();
    void ShowBody(bool shown);
    void WatchSnake();

    Engine::Ref<Tavrin::SpriteObject> sprBodyA, sprBodyB, sprEyeW, sprEyeB;
    Engine::Ref<Tavrin::SpriteAnimation> animEyeOpen, animEyeClose, animPresent, animDead;
    float layerScale;
    /// How far the pupil may move from the middle of the eye.
    float radiusB = 0;
    /// Seconds for which the eye has been open.
    float elapsed = 0;
    bool isEyeOpened = false;
    bool ready = false;
    bool dead = false;
};
