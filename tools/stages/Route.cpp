/*
 * Reads and writes tap times as a JSON array, and replays them against a run by a clock that
 * advances only when the run's elapsed time changes.
 */
#include "tools/stages/Route.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/model/GameData.h"
#include "game/play/RunController.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Fields.h"
#include "platform/base/text/Format.h"
#include "platform/scene/Time.h"

Route Route::OfStage(int stageId) {
    const std::filesystem::path stage = GameData::GetStageTemplateName(stageId);
    const std::string file = "routes/" + stage.filename().string() + ".json";
    const Engine::Json json = Engine::Assets::ReadJson(file);
    Route route;
    Engine::FieldType<std::vector<double>>::Read({json, file}, route.taps);
    return route;
}

void Route::Save(const std::filesystem::path& file) const {
    constexpr size_t TAPS_A_LINE = 18;
    std::ofstream out;
    // Set before opening, so a failed open throws too.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file);
    out << '[';
    for (size_t i = 0; i < taps.size(); ++i)
        out << (i == 0 ? "" : i % TAPS_A_LINE ? ", " : ",\n ") << Engine::ToInvariantText(taps[i], "0.0#");
    out << "]\n";
    // Closed explicitly, since the destructor would swallow a failed flush.
    out.close();
}

namespace {

// About a quarter of a frame: a tap at 1.3 still fires when the summed clock reads 1.29999, but
// not a frame early.
constexpr double SLACK = 0.004;

} // namespace

bool RoutePilot::ShouldTap(const RunController& run) {
    if (std::exchange(lastElapsed, run.elapsed()) != run.elapsed()) clock += Engine::Time::delta();
    if (next == route.taps.size() || clock + SLACK < route.taps[next]) return false;
    ++next;
    return true;
}

int RoutePilot::TapsDue(const RunController& run) {
    int taps = ShouldTap(run);
    // ShouldTap has already moved the clock, so this only counts further taps due by the same
    // moment.
    for (; taps > 0 && next < route.taps.size() && clock + SLACK >= route.taps[next]; ++next) ++taps;
    return taps;
}
