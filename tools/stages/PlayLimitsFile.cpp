#include "tools/stages/PlayLimitsFile.h"

#include <cmath>
#include <fstream>

#include "game/model/Constants.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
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
    int mostPoints = 0;
    for (int level = 0; level <= settings.foodLifeLevel; ++level)
        mostPoints = std::max(
            mostPoints, settings.foodBaseScore +
                            Engine::RoundToInt(settings.foodLifeScore / float(settings.foodLifeLevel) * float(level)));
    Json limits = {{"endless",
                    {{"arenaRadius", Hundredths(float(Constants::VIEW_SIZE) / settings.fieldScaleMin / 2)},
                     {"turnRadius", Hundredths(settings.snakeRotateRadius)},
                     {"topSpeed", Hundredths(settings.snakeBaseSpeed * std::max(1.f, settings.maxSpeedFactor))},
                     {"reach", Hundredths(settings.foodRadius + settings.snakeRadius)},
                     {"spawnSpacing", Hundredths(settings.foodSpawnDelay)},
                     {"mostPointsPerFood", mostPoints}}},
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
