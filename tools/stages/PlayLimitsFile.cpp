#include "tools/stages/PlayLimitsFile.h"

#include <cmath>
#include <fstream>

#include "game/model/Constants.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/play/endless/Field.h"
#include "game/play/snake/PlayerSnake.h"
#include "game/play/snake/SnakeTrail.h"
#include "game/play/stage/Pickups.h"
#include "game/play/stage/pieces/FoodTrail.h"
#include "game/play/stage/pieces/Signs.h"
#include "game/play/stage/pieces/StageGround.h"
#include "game/play/stage/pieces/Wall.h"
#include "platform/assets/Assets.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "tools/stages/Rehearsal.h"

using Engine::SceneObject;
using Engine::Vec2;
using Json = nlohmann::ordered_json;

namespace {

/// Pixels are hundredths of a world unit.
constexpr float PIXELS = 100;

/// To hundredths.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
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

/// Whether anything from the food up to the stage could carry it away from where it first lies. What is not known to
/// stand still is taken to move.
bool MayMove(const SceneObject& food, const SceneObject& stage) {
    for (const SceneObject* at = &food; at && at != &stage; at = at->parent())
        for (const Engine::Component* part : at->GetComponents<Engine::Component>())
            if (!dynamic_cast<const Engine::Collider*>(part) && !dynamic_cast<const VItemT*>(part) &&
                !dynamic_cast<const FoodTrail*>(part) && !dynamic_cast<const Wall*>(part) &&
                !dynamic_cast<const Farewell*>(part))
                return true;
    return false;
}

Json DeriveStage(int stageId) {
    const GameSettings& settings = GameSettings::instance();
    const float turnRadius = settings.snakeRotateRadius * SnakeTrail::STAGE_SCALE / PIXELS;
    const float speed = settings.snakeBaseSpeed * SnakeTrail::STAGE_SCALE / PIXELS;
    const float head = settings.snakeSize() * SnakeTrail::STAGE_SCALE / PIXELS;

    const Rehearsal rehearsal(stageId, 1);
    const SceneObject& stage = rehearsal.stage();
    const bool hasMagnet = !stage.GetComponentsInChildren<ItemMagnetT2>(true).empty();
    const float foodScale = stage.GetComponentsInChildren<ItemBigFoodT2>(true).empty() ? 1 : settings.bigFoodScale;
    // The head must come at least this close to the food that lies farthest from where it starts.
    const Vec2 start(0, -turnRadius);
    float farthest = 0;
    const std::vector<FoodT2*> foods = stage.GetComponentsInChildren<FoodT2>();
    for (const FoodT2* food : foods) {
        if (MayMove(food->object(), stage)) continue;
        const float reach = (hasMagnet ? std::max(head, settings.magnetSize) : head) + food->worldRadius() * foodScale;
        farthest = std::max(farthest, glm::distance(Vec2(food->object().position()), start) - reach);
    }
    const Engine::Rect extent = stage.GetComponent<StageGround>()->Extent();
    return {{"food", int(Engine::Scene::FindWithTag(Constants::TAG_FOOD).size())},
            // Rounded down, so that the file never asks for more than was derived.
            {"shortestClear", std::floor(double(farthest) / speed * 100) / 100},
            {"extent",
             {std::floor(extent.min().x * PIXELS), std::floor(extent.min().y * PIXELS),
              std::ceil(extent.max().x * PIXELS), std::ceil(extent.max().y * PIXELS)}}};
}

} // namespace

Json PlayLimitsFile::Derive() {
    const GameSettings& settings = GameSettings::instance();
    Json limits = {{"endless", EndlessLimits()},
                   {"stageSnake",
                    {{"turnRadius", Hundredths(settings.snakeRotateRadius * SnakeTrail::STAGE_SCALE)},
                     {"topSpeed", Hundredths(settings.snakeBaseSpeed * SnakeTrail::STAGE_SCALE)}}},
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
