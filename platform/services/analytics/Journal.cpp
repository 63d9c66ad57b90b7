/*
 * Appends entries to a size-limited file, one JSON object to a line.
 */
#include "platform/services/analytics/Journal.h"

#include <nlohmann/json.hpp>

#include "platform/base/Paths.h"
#include "platform/base/WallClock.h"
#include "platform/io/Files.h"

namespace Engine {

void Journal::Write(const char* type, const Json& details) try {
    // `update` comes last, so a "time" or "type" in `details` replaces the one set here.
    Json entry{{"time", WallClock::UnixSeconds()}, {"type", type}};
    entry.update(details);
    // Invalid UTF-8 is replaced, since by default `dump` would throw and the entry would be lost.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (failing || line.size() > SIZE_LIMIT) return;

    // Held from the size check to the append, so that two threads cannot both rename the file.
    const std::lock_guard lock(mutex);
    const std::filesystem::path file = Paths::data() / fileName;
    if (exists(file) && file_size(file) + line.size() > SIZE_LIMIT)
        std::filesystem::rename(file, file.string() + ".old");
    Files::Append(fileName, line);
} catch (const std::exception&) {
    // Losing a line of statistics is better than disturbing the game.
}

} // namespace Engine
