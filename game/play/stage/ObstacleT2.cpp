#include "game/play/stage/ObstacleT2.h"

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "platform/assets/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

void ObstacleT2::Describe(Engine::Fields& fields) {
    ObstacleCreature::Describe(fields);
    fields.Add("collider2D", collider2D).Required();
    ENGINE_FIELDS(fields, usePresentAni);
}

void ObstacleT2::OnFirstFrame() {
    Init({x(), y(), RADIUS});
}

void ObstacleT2::OnFrame() {
    Update_(Engine::Time::delta());
}

void ObstacleT2::ToggleCollider() {
    collider2D->SetEnabled(isLive());
}

Engine::Vec3 ObstacleT2::OffsetToSnake() const {
    // A stage lies at the world's origin, but its obstacles may sit inside moved or turned pieces.
    return object().InverseTransformPoint(Vector3Extension::ToUnitPosition(Game::snakeHeadPosition));
}
