/*
 * Turns the head's physics contacts into game events. A trigger contact starts a stage trigger or
 * picks up an item, and a solid collision with an obstacle either spends the shield or reports a
 * hit. Both handlers ignore contacts once the head is dead, and collisions also count only while
 * the game is being played.
 */
#include "game/play/stage/SnakeHeadT2.h"

#include "game/model/Constants.h"
#include "game/model/Game.h"
#include "game/play/stage/ObstacleT2.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/triggers/VTrigger.h"
#include "platform/assets/Fields.h"
#include "platform/physics/Collider.h"

namespace {

/// What the head picks up from an object. Food is tagged "food" and the items "shield"; an item of another kind, or
/// one under the wrong tag, stays where it is.
VItemT* PickupOf(const Engine::SceneObject& touched) {
    if (touched.tag == Constants::TAG_FOOD) return touched.GetComponent<FoodT2>();
    if (touched.tag != Constants::TAG_SHIELD) return nullptr;
    if (VItemT* shield = touched.GetComponent<ItemShieldT2>()) return shield;
    if (VItemT* bigFood = touched.GetComponent<ItemBigFoodT2>()) return bigFood;
    return touched.GetComponent<ItemMagnetT2>();
}

} // namespace

void SnakeHeadT2::Describe(Engine::Fields& fields) {
    SnakeHead::Describe(fields);
    fields.Add("sprMagnetArea", sprMagnetArea).Required();
}

void SnakeHeadT2::SetMagnetSize(float radius) {
    Engine::SceneObject& area = sprMagnetArea->object();
    area.SetActive(radius != 0);
    // Dividing by the head's own scale keeps the radius in world units. With a radius of 3, a
    // sprite 2 wide and a head scaled by 0.5, the area gets 2 * 3 / 2 / 0.5 = 12 / 2 = 6.
    area.SetLocalScale(Engine::Vec3(2 * radius / sprMagnetArea->sprite->bounds().width / object().localScale().x));
}

void SnakeHeadT2::OnTriggerBegin(Engine::Collider& other) {
    if (isDead()) return;
    const Engine::SceneObject& touched = other.object();
    if (touched.tag == Constants::TAG_TRIGGER) {
        if (auto* trigger = touched.GetComponent<VTrigger>()) trigger->StartAction();
    } else if (VItemT* item = PickupOf(touched)) {
        Dispatch(GameEventType::RecordFoodId, item->id);
        // `code()` is still called on the item below, so `Dispose` has to leave the component
        // alive until this handler returns.
        item->Dispose();
        Dispatch(GameEventType::HitFood, item->code());
    }
}

void SnakeHeadT2::OnCollisionBegin(const Engine::Collision& collision) {
    const Engine::SceneObject& touched = collision.other.object();
    if (!Game::isPlaying() || isDead() || touched.tag != Constants::TAG_OBSTACLE) return;
    ObstacleT2* creature = touched.GetComponent<ObstacleT2>();
    // An obstacle that is not alive does no harm. One without an `ObstacleT2` counts as a hit even
    // with a shield, which is then kept.
    if (creature && !creature->isLive()) return;
    if (creature && hasShield()) {
        ToggleShield(false);
        creature->Die();
    } else {
        Dispatch(GameEventType::HitObstacle);
    }
}
