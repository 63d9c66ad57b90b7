/*
 * Builds the server's rules in a fixed order: the packaged JSON is parsed, the changes are laid
 * over it, the merged result is checked, and the play limits are added last.
 */
#include "backend/data/Rules.h"

#include <algorithm>
#include <stdexcept>

#include "backend/data/Calendar.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"

namespace Backend {
namespace {

void Check(const Rules& rules) {
    // `Calendar` divides by the days of a season, so 0 cannot pass here.
    if (std::min({rules.lifeRefill.seconds, rules.ticketRefill.seconds, rules.stages.rubyEvery, rules.seasons.days,
                  rules.keep.tokensPerAccount}) <= 0)
        throw std::invalid_argument("periods and tokensPerAccount must be above 0");
    if (std::min({rules.finishLatitude, rules.keep.refusedPlayLogs, rules.keep.topPlayLogsPerSeason}) < 0)
        throw std::invalid_argument("finishLatitude and the play logs kept cannot be below 0");
    if (rules.attendance.empty()) throw std::invalid_argument("attendance needs at least one day");
    for (const Products* products : {&rules.continues, &rules.coinShop, &rules.lifeShop, &rules.ticketShop,
                                     &rules.snakeShop, &rules.decorations, &rules.prizes})
        for (const Product& product : *products)
            if (product.rewards.empty())
                throw std::invalid_argument("product " + std::to_string(product.pid) + " grants nothing");
    // Throws for a first day that is no date.
    Calendar{rules.seasons};
}

} // namespace

Rules Rules::Load(const Json& changes) {
    const std::filesystem::path file = Engine::Paths::assets() / "server-rules.json";
    try {
        const std::optional<std::string> text = Engine::Files::Read(file);
        if (!text) throw std::runtime_error("the file cannot be read");
        Rules rules = Json::parse(*text).get<Rules>();
        // Members that the changes do not name keep their packaged value: {"seasons": {"days": 7}}
        // leaves `firstDay` alone.
        if (!changes.is_null()) changes.get_to(rules);
        // Checked after the merge, so that a bad number is caught whichever source it came from.
        Check(rules);
        // `play` is not among the listed fields, so a "play" key in either JSON is refused as
        // unknown.
        rules.play = PlayLimits::Load();
        return rules;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + " or SERVER_RULES: " + error.what());
    }
}

// Counts every prize within reach, so their order does not matter: with needs of 10, 50 and 100, a
// score of 60 gives 2.
int Rules::Level(int score) const {
    return int(std::ranges::count_if(prizes, [&](const Product& prize) { return score >= prize.needs; }));
}

} // namespace Backend
