/*
 * Moves obstacles about while they are alive, by bouncing or by patrolling. The bouncing one keeps
 * its direction in the object's own axes, so it is turned into the world for each move and contact
 * normals are turned back.
 */
#include "game/play/stage/behaviours/ObstacleBehaviours.h"

#include "framework/core/math/MathUtil.h"
#include "framework/runtime/objects/SceneObjectExtension.h"
#include "game/model/Constants.h"
#include "game/play/stage/ObstacleT2.h"
#include "platform/assets/Fields.h"
#include "platform/physics/Collider.h"

using Engine::Vec3;

void CarriedObstacle::Describe(Engine::Fields& fields) {
    fields.Add("obstacle", obstacle);
}

bool CarriedObstacle::isLive(Engine::SceneObject& carrier) const {
    // The obstacle found is kept for later calls; while there is none, the search is repeated.
    // Without one the answer is false and the behaviour rests.
    if (!obstacle) obstacle = Tavrin::SceneObjectExtension::GetFirst<ObstacleT2>(carrier);
    return obstacle && obstacle->isLive();
}

void ObstacleT2_MoveBounceBehaviour::Describe(Engine::Fields& fields) {
    VBehaviour::Describe(fields);
    ENGINE_FIELDS(fields, amount, randomDeg, startDeg);
    obstacle.Describe(fields);
}

void ObstacleT2_MoveBounceBehaviour::OnReady() {
    // A random start is a multiple of 20 degrees: a draw of 3 gives 60 degrees, or about (0.5,
    // 0.87). It is drawn again when a `startAfter` delay ends.
    const float degrees = randomDeg ? float(20 * Tavrin::MathUtil::RandomRange(0, 18)) : startDeg;
    direction = {std::cos(degrees * Engine::DEG_TO_RAD), std::sin(degrees * Engine::DEG_TO_RAD), 0};
}

void ObstacleT2_MoveBounceBehaviour::Update_(float deltaTime, float) {
    object().SetPosition(object().position() + object().rotation() * direction * amount * deltaTime);
}

void ObstacleT2_MoveBounceBehaviour::OnCollisionBegin(const Engine::Collision& collision) {
    if (collision.other.object().tag != Constants::TAG_OBSTACLE) return;
    // On an object turned by 90 degrees, a world normal of (-1, 0) becomes (0, 1), and a direction
    // of (0, -1) reflects to (0, 1).
    const Vec3 normal = glm::inverse(object().rotation()) * Vec3(collision.normal, 0);
    // Reflecting one that is already leaving would send it through the wall.
    if (glm::dot(direction, normal) < 0) direction = glm::reflect(direction, normal);
}

void ObstacleT2_MoveToBehaviour::Describe(Engine::Fields& fields) {
    MoveToBehaviour::Describe(fields);
    obstacle.Describe(fields);
}
