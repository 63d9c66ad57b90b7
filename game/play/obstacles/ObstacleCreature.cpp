/*
 * Leads an obstacle through appearing, living and dying, mostly by the completion callbacks of its
 * animations. `Init` starts the first one, whose end calls `OnPresent` and makes the creature
 * ready; `Die` ends that state and plays the last one, whose end marks it dead. Only in between
 * does `Update_` turn the body, blink and aim the pupil. Destroying the object is left to the
 * owner, which polls `isDead`.
 */
#include "game/play/obstacles/ObstacleCreature.h"

#include "framework/core/math/MathUtil.h"
#include "framework/ui/animation/SpriteAnimation.h"
#include "framework/ui/visual/SpriteObject.h"
#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/model/GameSettings.h"
#include "game/play/GameEventType.h"
#include "platform/assets/Fields.h"
#include "platform/render/components/SpriteRenderer.h"

using Engine::Vec3;
using Vector3Extension::ToUnitPosition;

namespace {

constexpr float SECONDS_BETWEEN_BLINKS = 200;
constexpr float DEGREES_A_SECOND = 90;

float TurnAtRandom(Engine::SceneObject& object) {
    const auto degrees = float(Tavrin::MathUtil::RandomRange(0, 36) * 10);
    object.SetLocalEulerAngles({0, 0, degrees});
    return degrees;
}

void TurnBy(Engine::SceneObject& object, float degrees) {
    // Normalised each time, or rounding errors would pile up over many frames and distort the
    // rotation.
    object.SetLocalRotation(glm::normalize(object.localRotation() * Engine::FromEuler({0, 0, degrees})));
}

void ShowAndPlay(Tavrin::SpriteAnimation& animation) {
    animation.Show();
    animation.Play();
}

} // namespace

void ObstacleCreature::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, sprBodyA, sprBodyB, sprEyeW, sprEyeB, animEyeOpen, animEyeClose, animPresent, animDead);
}

// Meant to run once per creature: it uses `animPresent`, which `OnPresent` later disposes of.
void ObstacleCreature::Init(const Tavrin::CircleData& circle) {
    if (usePresentAni) Dispatch(GameEventType::E_ObstaclePresent);
    object().SetLocalPosition(ToUnitPosition({circle.x, circle.y, 0}));
    SetRadius(circle.radius);
    ready = dead = isEyeOpened = false;

    const float turn = TurnAtRandom(sprBodyA->object());
    // The second layer starts 90 to 180 degrees behind the first. With a turn of 40 and a roll of
    // 30 it stands at -80, which is 120 behind.
    sprBodyB->object().SetLocalEulerAngles({0, 0, turn - Tavrin::MathUtil::RandomRangeFloat(0, 90) - 90});
    TurnAtRandom(animPresent->object());
    TurnAtRandom(animDead->object());
    animEyeClose->onComplete.Add({this, &ObstacleCreature::HideEye});
    animPresent->onComplete.Add({this, &ObstacleCreature::OnPresent});
    animDead->onComplete.Add({this, &ObstacleCreature::OnDead});

    ShowBody(false);
    HideEye();
    animDead->Hide();
    // Without the animation `OnPresent` runs right here, shows the body and sets `ready`, so the
    // resets and the hiding above have to be finished first.
    if (usePresentAni)
        ShowAndPlay(*animPresent);
    else
        OnPresent();
    OnLifeChanged();
}

float ObstacleCreature::radius() const {
    return sprBodyA->radius();
}

void ObstacleCreature::SetRadius(float radius) {
    sprBodyA->SetRadius(radius);
    sprBodyB->SetRadius(radius * layerScale);
    // `animPresent` is null once the creature has appeared, and it can still be resized after
    // that.
    for (const auto& animation : {animEyeOpen, animEyeClose, animPresent, animDead})
        if (animation)
            animation->target()->object().GetComponent<Tavrin::SpriteObject>()->SetRadius(radius * layerScale);
    sprEyeW->SetRadius(radius * GameSettings::instance().obstacleEyeWScale);
    sprEyeB->SetRadius(radius * GameSettings::instance().obstacleEyeBScale);
    // One pixel of white stays around the pupil: an eye of 20 and a pupil of 8 leave 11 to move
    // in.
    radiusB = sprEyeW->radius() - sprEyeB->radius() - 1;
}

float ObstacleCreature::x() const {
    return position().x * Constants::PPU;
}

float ObstacleCreature::y() const {
    return position().y * Constants::PPU;
}

void ObstacleCreature::Update_(float deltaTime) {
    if (!ready) return;
    elapsed += deltaTime;
    if (isEyeOpened && elapsed >= SECONDS_BETWEEN_BLINKS)
        CloseEye();
    else if (!isEyeOpened && !animEyeClose->isPlaying())
        OpenEye();
    WatchSnake();
    TurnBy(sprBodyA->object(), DEGREES_A_SECOND * deltaTime);
    TurnBy(sprBodyB->object(), -DEGREES_A_SECOND * deltaTime);
}

Vec3 ObstacleCreature::OffsetToSnake() const {
    return Game::snakeHeadPosition - Vec3(x(), y(), 0);
}

void ObstacleCreature::WatchSnake() {
    const Vec3 offset = OffsetToSnake();
    // With x first, the angle is measured from straight up, so the sine gives x and the cosine y.
    // For a reach of 10, a snake level on the right puts the pupil at (10, -1), one straight above
    // at (0, -1), and one straight below at (0, -10).
    const float bearing = std::atan2(offset.x, offset.y);
    // The pupil never rises above the middle, which gives the creature its sullen look.
    sprEyeB->SetPosition(ToUnitPosition({radiusB * std::sin(bearing), std::min(radiusB * std::cos(bearing), -1.f), 0}));
}

void ObstacleCreature::Die() {
    // From here on it can't be hit again, and `Update_` leaves it alone.
    ready = false;
    Dispatch(GameEventType::E_ObstacleDie);
    ShowBody(false);
    HideEye();
    if (animPresent) {
        // If it dies while still appearing, a late `OnPresent` would bring the body back and make
        // it ready again.
        animPresent->onComplete.Clear();
        animPresent->Hide();
    }
    ShowAndPlay(*animDead);
    OnLifeChanged();
}

void ObstacleCreature::OnPresent() {
    // The member is emptied first, so that `Die` and `SetRadius` skip the animation from now on.
    if (const auto done = std::exchange(animPresent, nullptr)) {
        done->Hide();
        done->Dispose();
    }
    ShowBody(true);
    ready = true;
    OnLifeChanged();
}

void ObstacleCreature::OnDead() {
    // Only a mark: the object isn't destroyed inside the callback of its own animation.
    dead = true;
    OnLifeChanged();
}

void ObstacleCreature::OpenEye() {
    isEyeOpened = true;
    elapsed = 0;
    sprEyeW->object().SetActive(true);
    sprEyeB->object().SetActive(true);
    ShowAndPlay(*animEyeOpen);
}

// Both eye sprites stay visible while the lid closes; `HideEye` takes them away when the animation
// completes.
void ObstacleCreature::CloseEye() {
    isEyeOpened = false;
    animEyeOpen->Hide();
    ShowAndPlay(*animEyeClose);
}

// It leaves `isEyeOpened` as it is, which does no harm on dying, since `Update_` no longer reads
// it.
void ObstacleCreature::HideEye() {
    sprEyeW->object().SetActive(false);
    sprEyeB->object().SetActive(false);
    animEyeOpen->Hide();
    animEyeClose->Hide();
}

void ObstacleCreature::ShowBody(bool shown) {
    sprBodyA->object().SetActive(shown);
    sprBodyB->object().SetActive(shown);
}
