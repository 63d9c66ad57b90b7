#include "game/screens/title/DataNotices.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/io/ReservedFile.h"

using Engine::Json;

namespace DataNotices {
namespace {

/// A notice, and those that tell the player more truly what happened where they both wait. A notice that is not listed
/// gives way to none.
struct Entry {
    const char* panelType;
    std::vector<const char*> givesWayTo;
};

const Entry ENTRIES[] = {
    // A fresh start says what became of the account, and "your account is safe" beside it would be untrue.
    {SETTINGS_RESET, {RECORDS_LOST}},
    {SETTINGS_MISSING, {RECORDS_LOST}},
    {RECORDS_RESTORED, {}},
    {RECORDS_LOST, {}},
    // Where the records came back from a copy or started afresh, the player is told that already.
    {RECORDS_BEHIND, {RECORDS_RESTORED, RECORDS_LOST}},
    {PLAYER_NOT_FOUND, {}},
};

/// Room for every notice at once, many times over.
constexpr size_t ROOM = 1024;

const Entry* Find(const std::string& panelType) {
    const auto found = std::ranges::find(ENTRIES, panelType, &Entry::panelType);
    return found == std::end(ENTRIES) ? nullptr : &*found;
}

bool GivesWay(const std::string& panelType, const std::string& other) {
    const Entry* entry = Find(panelType);
    return entry && std::ranges::find(entry->givesWayTo, other) != entry->givesWayTo.end();
}

std::mutex mutex;
std::vector<std::string> waiting;
std::unique_ptr<Engine::ReservedFile> file;
/// Keeps a full disk from filling the log: a notice that cannot be kept is told once, until one is.
bool failing = false;

void Save() {
    if (!file) return;
    try {
        file->Save(Json(waiting).dump());
        failing = false;
    } catch (const std::runtime_error& error) {
        if (!std::exchange(failing, true))
            Engine::Log::Warning(std::string("What the player is to be told of lost data lives in memory alone (") +
                                 error.what() + ")");
    }
}

/// Adds a notice where no other that waits tells it more truly, and drops those that it tells more truly.
bool Enter(const std::string& panelType) {
    if (panelType.empty() || std::ranges::find(waiting, panelType) != waiting.end()) return false;
    if (std::ranges::any_of(waiting, [&](const std::string& other) { return GivesWay(panelType, other); }))
        return false;
    std::erase_if(waiting, [&](const std::string& other) { return GivesWay(other, panelType); });
    waiting.push_back(panelType);
    return true;
}

} // namespace

void Open(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex);
    const std::vector<std::string> added = std::exchange(waiting, {});
    file.reset();
    try {
        file = std::make_unique<Engine::ReservedFile>(path, ROOM);
        const Json kept = Json::parse(file->contents(), nullptr, false);
        if (kept.is_array())
            for (const Json& notice : kept)
                if (notice.is_string()) Enter(notice.get<std::string>());
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning(std::string("What the player is to be told of lost data will live in memory alone (") +
                             error.what() + ")");
    }
    for (const std::string& notice : added) Enter(notice);
    if (!added.empty()) Save();
}

void Add(const std::string& panelType) {
    const std::lock_guard lock(mutex);
    if (Enter(panelType)) Save();
}

std::optional<std::string> Next() {
    const std::lock_guard lock(mutex);
    return waiting.empty() ? std::nullopt : std::optional(waiting.front());
}

std::vector<std::string> Waiting() {
    const std::lock_guard lock(mutex);
    return waiting;
}

void Told(const std::string& panelType) {
    const std::lock_guard lock(mutex);
    if (std::erase(waiting, panelType) > 0) Save();
}

std::vector<std::string> Take() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> taken = std::exchange(waiting, {});
    if (!taken.empty()) Save();
    return taken;
}

} // namespace DataNotices
