/*
 * Holds the plain stage behaviours: moving to and fro, turning, spawning copies and switching
 * objects. Each does its work in `Update_`, which the base calls in steps while the behaviour is
 * ready. Spawning and switching count down their own delays there and end by making themselves
 * unready.
 */
#include "game/play/stage/behaviours/Behaviours.h"

#include "platform/assets/Fields.h"

using Engine::SceneObject;
using Engine::Vec3;

void MoveToBehaviour::Describe(Engine::Fields& fields) {
    VBehaviour::Describe(fields);
    ENGINE_FIELDS(fields, amount, target);
}

void MoveToBehaviour::TakeEnds() {
    from = object().position();
    to = from + target;
    // The z part is dropped so that the movement stays in the plane.
    direction = Engine::Normalized(target) * Vec3(1, 1, 0);
}

void MoveToBehaviour::Shuttle(Vec3 way, float deltaTime) {
    object().SetPosition(object().position() + way * amount * deltaTime);
    // A leg ends when the object is the length of `target` away from `from`. The swap then makes
    // the end just reached the new `from`, so the same test serves both ways. From 0 with a target
    // of 3, arriving at 3.1 turns it round, and the next distance is measured from 3.
    if (glm::distance(from, object().position()) < glm::length(target)) return;
    // After an overshoot the way back starts beyond the far end, which must not count as another arrival.
    if (glm::dot(object().position() - from, way) < 0) return;
    std::swap(from, to);
    direction = -direction;
}

void RotateBehaviour::Describe(Engine::Fields& fields) {
    VBehaviour::Describe(fields);
    ENGINE_FIELDS(fields, amount);
}

void RotateBehaviour::Update_(float deltaTime, float) {
    // Multiplying on the right turns it about its own axis. Normalizing keeps rounding errors from
    // building up over many steps.
    object().SetLocalRotation(glm::normalize(object().localRotation() * Engine::FromEuler({0, 0, amount * deltaTime})));
}

void SpawnBehaviour::Describe(Engine::Fields& fields) {
    VBehaviour::Describe(fields);
    fields.Add("target", target).Required();
    ENGINE_FIELDS(fields, count, startDelay, repeatDelay);
}

void SpawnBehaviour::OnReady() {
    spawned = 0;
    untilNext = startDelay;
}

void SpawnBehaviour::Update_(float deltaTime, float) {
    if (count > 0 && spawned >= count) return SetReady(false);
    untilNext -= deltaTime;
    if (untilNext > 0) return;
    // Adding the delay, not setting it, carries a late step over: at -0.01 with a delay of 5, the
    // next copy is due in 4.99. A step makes at most one copy.
    untilNext += repeatDelay;
    ++spawned;
    // The copy shares this object's parent, so the local position and rotation can be taken over
    // as they are.
    SceneObject::Instantiate(*target, object().parent(), [this](SceneObject& copy) {
        copy.SetLocalPosition(object().localPosition());
        copy.SetLocalRotation(object().localRotation());
        copy.SetActive(true); // A pattern inside the stage itself is kept switched off.
    });
}

void ToggleBehaviour::Describe(Engine::Fields& fields) {
    VBehaviour::Describe(fields);
    ENGINE_FIELDS(fields, targets, active, startDelay);
}

void ToggleBehaviour::Update_(float deltaTime, float) {
    duration -= deltaTime;
    if (duration > 0) return;
    // Becoming unready makes it switch once per start; a new start sets the delay again through
    // `OnReady`.
    SetReady(false);
    for (const auto& switched : targets)
        if (switched) switched->SetActive(active);
}
