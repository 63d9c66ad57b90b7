#include "tools/stages/Fairness.h"

#include "game/model/GameData.h"
#include "game/play/stage/behaviours/Behaviours.h"
#include "game/play/stage/triggers/CheckPointTrigger.h"
#include "platform/base/text/Format.h"
#include "platform/physics/Collider.h"
#include "tools/stages/Forecast.h"
#include "tools/stages/Rehearsal.h"

using Engine::Vec2;

namespace {

/// From the middle of the head: its own half width, and half a width to spare.
constexpr float LEAST_CLEARANCE = 0.72f;
constexpr double LEAST_TAP_GAP = 0.2;
/// With more, the snake could no longer circle without meeting its tail.
constexpr int MOST_FOOD = 35;
/// Half the width of the narrowest view.
constexpr float SIGHT = 6.5f;
constexpr double CIRCLING_SECONDS = 20;
constexpr double LONGEST_TIMER = 120;

template <class... Args>
void Require(bool holds, const char* problem, const Args&... args) {
    if (!holds) throw std::runtime_error(Engine::FormatInvariant(problem, args...));
}

void RequireClearance(const Rehearsal& rehearsal, const std::string& what) {
    const Rehearsal::Brush& brush = rehearsal.closestBrush();
    Require(brush.distance >= LEAST_CLEARANCE,
            "{0} comes within {1:0.00} of something lethal at {2:0.0} after {3:0.0} s", what, brush.distance,
            brush.place, brush.time);
}

void CheckFoodLeads(const std::vector<Goal>& goals) {
    const auto foodCount = std::ranges::count(goals, Goal::Kind::Food, &Goal::kind);
    Require(foodCount > 0 && foodCount <= MOST_FOOD, "it has {0} foods, not 1 to {1}", foodCount, MOST_FOOD);
    Vec2 before(0);
    for (const Goal& goal : goals) {
        Require(goal.kind != Goal::Kind::Food || goal.collider->isActiveAndEnabled(),
                "the food at {0:0.0} is switched off, so it would not be counted", goal.place);
        Require(glm::distance(before, goal.place) <= SIGHT,
                "from {0:0.0} the next thing to touch, at {1:0.0}, is out of sight", before, goal.place);
        before = goal.place;
    }
}

void CheckRoute(int stageId) {
    const Route route = Route::OfStage(stageId);
    for (size_t i = 1; i < route.taps.size(); ++i)
        Require(route.taps[i] - route.taps[i - 1] > LEAST_TAP_GAP - 1e-6, "the tap at {0} s is too quick",
                route.taps[i]);
    const float keyTime = GameData::GetStageKeyTime(stageId);
    for (int seed = 1; seed <= 3; ++seed) {
        const float time = Fairness::TimeRoute(stageId, route, seed);
        Require(keyTime >= Fairness::KeyTimeFor(time),
                "the key time of {0} s is not far enough above the route's {1:0.0} s", keyTime, time);
    }
}

void WaitForTimers(Rehearsal& rehearsal) {
    const auto isCounting = [&] {
        return std::ranges::any_of(rehearsal.stage().GetComponentsInChildren<ToggleBehaviour>(), &VBehaviour::isReady);
    };
    for (int second = 0; second < LONGEST_TIMER && isCounting(); ++second) rehearsal.RunFor(1);
}

/// Whatever food was left must still be in reach from where the snake circles, with every gate as it was at first.
void CheckAllFoodInReach(Rehearsal& rehearsal, std::vector<Goal> goals, const std::string& from) {
    constexpr float UNREACHED = 1e5f;
    const Vec2 start = rehearsal.head();
    for (bool opened = true; std::exchange(opened, false);) {
        WaitForTimers(rehearsal);
        const DistanceGrid ways =
            Forecast(rehearsal, {}, 8).TravelDistances(start, LEAST_CLEARANCE - 0.2f, UNREACHED * 10, UNREACHED);
        Require(ways.at(0, 0) == UNREACHED, "it is not enclosed");
        std::erase_if(goals, [&](const Goal& goal) {
            const Engine::Vec2i cell = ways.CellOf(goal.place);
            if (ways.at(cell.x, cell.y) == UNREACHED) return false;
            if (goal.kind != Goal::Kind::Trigger) return true;
            if (!goal.collider || !goal.collider->object().activeInHierarchy()) return false;
            goal.collider->object().GetComponent<VTrigger>()->StartAction();
            return opened = true;
        });
        // Once all the food has been in reach, the rest does not matter.
        if (std::ranges::count(goals, Goal::Kind::Food, &Goal::kind) == 0) return;
    }
    Require(false, "from {0} the food at {1:0.0} cannot be reached", from,
            std::ranges::find(goals, Goal::Kind::Food, &Goal::kind)->place);
}

/// `checkPoint` is -1 for the stage's own start.
void CheckStart(int stageId, int checkPoint) {
    Rehearsal rehearsal(stageId, 1);
    if (checkPoint >= 0) rehearsal.ContinueFrom(checkPoint);
    const std::vector<Goal> goals = Goal::AllOf(rehearsal);
    const std::string where = checkPoint < 0 ? "the start" : "checkpoint " + std::to_string(checkPoint + 1);
    rehearsal.RunFor(CIRCLING_SECONDS);
    RequireClearance(rehearsal, "circling at " + where);
    CheckAllFoodInReach(rehearsal, goals, where);
}

} // namespace

float Fairness::TimeRoute(int stageId, const Route& route, int seed) {
    Rehearsal rehearsal(stageId, seed, route);
    rehearsal.RunFor(Fairness::LONGEST_RUN);
    RequireClearance(rehearsal, "the route with seed " + std::to_string(seed));
    Require(rehearsal.isCleared(), "the route with seed {0} ends at {1:0.0} without a clear", seed, rehearsal.head());
    return rehearsal.run().elapsed();
}

float Fairness::KeyTimeFor(float routeTime) {
    return std::ceil(routeTime * 1.15f + 1);
}

std::vector<std::string> Fairness::Check(int stageId) {
    std::vector<std::string> problems;
    const auto check = [&](auto rule) {
        try {
            rule();
        } catch (const std::runtime_error& problem) {
            problems.emplace_back(problem.what());
        }
    };
    int checkPoints = 0;
    check([&] {
        const std::vector<Goal> goals = Goal::AllOf(Rehearsal(stageId, 1));
        checkPoints = int(std::ranges::count(goals, Goal::Kind::CheckPoint, &Goal::kind));
        CheckFoodLeads(goals);
    });
    check([&] { CheckRoute(stageId); });
    for (int start = -1; start < checkPoints; ++start) check([&] { CheckStart(stageId, start); });
    return problems;
}
