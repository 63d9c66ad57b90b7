#include "tools/stages/PlayLimitsFile.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "game/model/Constants.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/Field.h"
#include "game/play/snake/PlayerSnake.h"
#include "game/play/snake/SnakeTrail.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/behaviours/Behaviours.h"
#include "game/play/stage/pieces/FoodTrail.h"
#include "game/play/stage/pieces/Signs.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/play/stage/pieces/Wall.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "platform/assets/Assets.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "tools/stages/Rehearsal.h"

using Engine::FormatInvariant;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using Json = nlohmann::ordered_json;

namespace {

/// Pixels are hundredths of a world unit.
constexpr float PIXELS = 100;

/// To hundredths.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

/// Up to hundredths, for a bound that must never allow less than was derived.
double HundredthsUp(double value) {
    return std::ceil(value * 100) / 100;
}

/// To millionths, for what many steps add up.
double Millionths(double value) {
    return std::round(value * 1e6) / 1e6;
}

Json EndlessLimits() {
    const GameSettings& settings = GameSettings::instance();
    const auto approach = [](float first, float last, float rate) {
        return Json{{"first", Millionths(first)}, {"last", Millionths(last)}, {"rate", Millionths(rate)}};
    };
    int mostPoints = 0;
    for (int level = 0; level <= settings.foodLifeLevel; ++level)
        mostPoints = std::max(
            mostPoints, settings.foodBaseScore +
                            Engine::RoundToInt(settings.foodLifeScore / float(settings.foodLifeLevel) * float(level)));
    const float cell = float(settings.collisionCellSize);
    return {{"arenaRadius", Hundredths(float(Constants::VIEW_SIZE) / settings.fieldScaleMin / 2)},
            {"arenaScale", approach(settings.fieldInitialScale, settings.fieldScaleMin, settings.fieldScalingK)},
            {"wallGap", Hundredths(settings.snakeRadius - Field::WALL_SLACK)},
            {"turnRadius", Hundredths(settings.snakeRotateRadius)},
            {"topSpeed", Hundredths(settings.snakeBaseSpeed * std::max(1.f, settings.maxSpeedFactor))},
            {"stepLength", Millionths(settings.snakeBaseSpeed * SnakeTrail::BASE_STEP)},
            {"stepTime", Millionths(SnakeTrail::BASE_STEP)},
            {"longestFrame", Millionths(Engine::Time::LONGEST_FRAME)},
            {"speedFactor", approach(1, settings.maxSpeedFactor, settings.speedIncreaseParam)},
            {"speedItemScale", Millionths(PlayerSnake::SPEED_ITEM_SCALE)},
            {"reach", Hundredths(settings.foodRadius + settings.snakeRadius)},
            {"spawnSpacing", Hundredths(settings.foodSpawnDelay)},
            {"grid",
             {{"size", Constants::VIEW_SIZE},
              {"cell", cell},
              {"jitter", Hundredths(settings.foodSpawnJitterSize)},
              {"inset", Hundredths(settings.foodSize() + settings.spanRadius)},
              {"headReach", Hundredths(settings.snakeRadius * settings.snakeCollisionRadiusScale + cell / 2)},
              {"foodReach", Hundredths(settings.foodRadius * settings.foodCollisionRadiusScale + cell / 2)},
              {"stepsBetweenMarks", settings.snakeCollisionGridUpdateTick}}},
            {"mostPointsPerFood", mostPoints}};
}

/// Whether the component is known to leave its object where it is.
bool StandsStill(const Engine::Component& part) {
    return dynamic_cast<const Engine::Collider*>(&part) || dynamic_cast<const VItemT*>(&part) ||
           dynamic_cast<const FoodTrail*>(&part) || dynamic_cast<const Wall*>(&part) ||
           dynamic_cast<const Farewell*>(&part);
}

/// Where a food or an item can be: on a ring of `orbit` about `at`, which is a point for one that stands still. Only
/// turning carries them in the stages, and a turn goes all the way round; what else might move one is not known to be
/// bounded.
struct Whereabouts {
    Vec2 at;
    float orbit = 0;
};

Whereabouts WhereaboutsOf(const SceneObject& pickup, const SceneObject& stage, int stageId) {
    const Vec2 place(pickup.position());
    std::optional<Whereabouts> turning;
    for (const SceneObject* at = &pickup; at && at != &stage; at = at->parent())
        for (const Engine::Component* part : at->GetComponents<Engine::Component>()) {
            if (StandsStill(*part)) continue;
            if (!dynamic_cast<const RotateBehaviour*>(part) || turning)
                throw std::runtime_error(FormatInvariant(
                    "stage {0}: the pickup at {1:0.00}, {2:0.00} is carried by more than one turn, or by what the play "
                    "limits cannot bound",
                    stageId, place.x, place.y));
            const Vec2 pivot(at->position());
            turning = Whereabouts{pivot, glm::distance(place, pivot)};
        }
    return turning.value_or(Whereabouts{place});
}

/// In world units.
float ColliderRadius(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.worldScale());
    return object.GetComponent<Engine::CircleCollider>()->radius() * std::max(scale.x, scale.y);
}

/// In world units: how far from the middle of the head the middle of something lies when the head touches it.
float TouchOf(const SceneObject& object, float headRadius, float scale = 1) {
    return headRadius + ColliderRadius(object) * scale;
}

/// Where a food or an item can be, and from how far the head takes it, in pixels rounded up, so that the file never
/// allows less than was derived.
Json SpotOf(const SceneObject& object, const SceneObject& stage, int stageId, float reach) {
    const Whereabouts where = WhereaboutsOf(object, stage, stageId);
    return {{"at", {Hundredths(where.at.x * PIXELS), Hundredths(where.at.y * PIXELS)}},
            {"orbit", Hundredths(where.orbit * PIXELS)},
            {"reach", std::ceil(reach * PIXELS)}};
}

template <class Item>
Json ItemsOf(const SceneObject& stage, int stageId, float headRadius) {
    Json items = Json::array();
    for (const Item* item : stage.GetComponentsInChildren<Item>(true))
        items.push_back(SpotOf(item->object(), stage, stageId, TouchOf(item->object(), headRadius)));
    return items;
}

Json DeriveStage(int stageId) {
    const GameSettings& settings = GameSettings::instance();
    const float turnRadius = settings.snakeRotateRadius * SnakeTrail::STAGE_SCALE / PIXELS;
    const float speed = settings.snakeBaseSpeed * SnakeTrail::STAGE_SCALE / PIXELS;

    const Rehearsal rehearsal(stageId, 1);
    const SceneObject& stage = rehearsal.stage();
    const float headRadius = ColliderRadius(rehearsal.run().snake()->head().object());
    const Json magnets = ItemsOf<ItemMagnetT2>(stage, stageId, headRadius);
    const Json bigFoods = ItemsOf<ItemBigFoodT2>(stage, stageId, headRadius);
    // The head must come at least this close to the food that lies farthest from where it starts.
    const Vec2 start(0, -turnRadius);
    float farthest = 0;
    Json foods = Json::array();
    for (const FoodT2* food : stage.GetComponentsInChildren<FoodT2>()) {
        // Once big food is taken, each food is larger; once the magnet is, it pulls food to the head from its reach,
        // and the head goes on while the food flies: the magnet sees the food in a frame, and the food reaches the
        // head a frame after its flight.
        const float touch = TouchOf(food->object(), headRadius);
        const float big = bigFoods.empty() ? 0 : TouchOf(food->object(), headRadius, settings.bigFoodScale);
        const float pull = magnets.empty()
                               ? 0
                               : settings.magnetSize + food->worldRadius() +
                                     speed * (settings.magnetActionDuration + 2 * Engine::Time::LONGEST_FRAME);
        Json spot = SpotOf(food->object(), stage, stageId, touch);
        if (big > 0) spot["bigReach"] = std::ceil(big * PIXELS);
        if (pull > 0) spot["pullReach"] = std::ceil(pull * PIXELS);
        const Whereabouts where = WhereaboutsOf(food->object(), stage, stageId);
        farthest = std::max(farthest, glm::distance(where.at, start) - where.orbit - std::max({touch, big, pull}));
        foods.push_back(std::move(spot));
    }
    if (foods.size() != Engine::Scene::FindWithTag(Constants::TAG_FOOD).size())
        throw std::runtime_error(FormatInvariant("stage {0}: food is tagged that is no food", stageId));
    Json checkpoints = Json::array();
    for (const CheckPointTrigger* checkpoint : stage.GetComponentsInChildren<CheckPointTrigger>(true)) {
        // A checkpoint's own place is in gameplay pixels already.
        const Vec3 place = checkpoint->object().localPosition();
        checkpoints.push_back({{"at", {Hundredths(place.x), Hundredths(place.y)}},
                               {"reach", std::ceil(TouchOf(checkpoint->object(), headRadius) * PIXELS)}});
    }
    const Engine::Rect extent = stage.GetComponent<StageGround>()->Extent();
    Json limits = {{"food", int(foods.size())},
                   // Rounded down, so that the file never asks for more than was derived.
                   {"shortestClear", std::floor(double(farthest) / speed * 100) / 100},
                   {"extent",
                    {std::floor(extent.min().x * PIXELS), std::floor(extent.min().y * PIXELS),
                     std::ceil(extent.max().x * PIXELS), std::ceil(extent.max().y * PIXELS)}},
                   {"foods", foods},
                   {"checkpoints", checkpoints}};
    if (!magnets.empty()) limits["magnets"] = magnets;
    if (!bigFoods.empty()) limits["bigFoods"] = bigFoods;
    return limits;
}

} // namespace

Json PlayLimitsFile::Derive() {
    const GameSettings& settings = GameSettings::instance();
    Json limits = {{"endless", EndlessLimits()},
                   {"stageSnake",
                    {{"turnRadius", Hundredths(settings.snakeRotateRadius * SnakeTrail::STAGE_SCALE)},
                     {"topSpeed", Hundredths(settings.snakeBaseSpeed * SnakeTrail::STAGE_SCALE)},
                     {"frameTravel", HundredthsUp(settings.snakeBaseSpeed * SnakeTrail::STAGE_SCALE *
                                                  (Engine::Time::LONGEST_FRAME + Engine::Time::PHYSICS_STEP +
                                                   SnakeTrail::BASE_STEP))}}},
                   {"stages", Json::array()}};
    const std::map<int, StageInfo> stages = StageTable::Parse(Engine::Assets::ReadText("stages.csv"));
    for (int stageId = 1; stages.contains(stageId); ++stageId) limits["stages"].push_back(DeriveStage(stageId));
    if (limits["stages"].size() != stages.size())
        throw std::runtime_error("stages.csv does not number its stages from 1 without a gap");
    return limits;
}

std::string PlayLimitsFile::Text(const Json& limits) {
    std::string text = "// Written by `slinkwell-stages limits` from the game's settings and stages: do not edit.\n{\n";
    for (auto entry = limits.begin(); entry != limits.end(); ++entry) {
        text += "  \"" + entry.key() + "\": ";
        if (entry.value().is_array()) {
            text += "[\n";
            for (size_t i = 0; i < entry.value().size(); ++i)
                text += "    " + entry.value()[i].dump() + (i + 1 < entry.value().size() ? ",\n" : "\n");
            text += "  ]";
        } else {
            text += entry.value().dump();
        }
        text += std::next(entry) == limits.end() ? "\n" : ",\n";
    }
    return text + "}\n";
}

void PlayLimitsFile::Write(const Json& limits) {
    if (!(std::ofstream(Engine::Paths::assets() / "play-limits.json") << Text(limits)))
        throw std::runtime_error("Cannot write play-limits.json");
}
