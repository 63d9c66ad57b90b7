#include "game/screens/title/DataNotices.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace DataNotices {
namespace {

std::mutex mutex;
std::vector<std::string> waiting;

} // namespace

void Add(const std::string& panelType) {
    const std::lock_guard lock(mutex);
    if (std::ranges::find(waiting, panelType) == waiting.end()) waiting.push_back(panelType);
}

bool Holds(const std::string& panelType) {
    const std::lock_guard lock(mutex);
    return std::ranges::find(waiting, panelType) != waiting.end();
}

std::vector<std::string> Take() {
    const std::lock_guard lock(mutex);
    // A fresh start says what became of the account, and "your account is safe" beside it would be untrue.
    if (std::ranges::find(waiting, RECORDS_LOST) != waiting.end()) std::erase(waiting, SETTINGS_RESET);
    return std::exchange(waiting, {});
}

} // namespace DataNotices
