/*
 * Sorts each change of a currency into a spent or a gained total, and writes both totals for all
 * four currencies.
 */
#include "game/model/logs/ItemLog.h"

void ItemLog::Flow::Count(int amount) {
    // Both totals grow upwards: -30 adds 30 to `use`. An amount of 0 changes neither.
    if (amount > 0)
        get.Incr(amount);
    else
        use.Incr(-amount);
}

void ItemLog::Reset() {
    for (Flow* flow : {&coin, &ruby, &tket, &star}) {
        flow->use.Reset(0);
        flow->get.Reset(0);
    }
}

std::string ItemLog::ToString() const {
    std::string text;
    for (const Flow* flow : {&coin, &ruby, &tket, &star})
        text += (text.empty() ? "" : ",") + std::to_string(flow->use.Get()) + "," + std::to_string(flow->get.Get());
    return text;
}
