/*
 * Names and thins out the copies of a damaged file by reading their numbers back from the folder,
 * so no separate count is stored. `SetAsideFrom` lists the folder and sorts by `NumberOf` what
 * belongs to the file. `Next` takes one more than the highest number, and `Prune` deletes from the
 * lowest up.
 */
#include "platform/io/AsideNames.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::AsideNames {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ENDING = ".damaged";

/// The number of a name that `file` was set aside under, itself or as one of its side files; none for other names.
std::optional<int> NumberOf(std::string_view name, std::string_view prefix, std::span<const char* const> sideFiles) {
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view rest = name.substr(prefix.size());
    int number = 1;
    // "-2-wal" holds number 2 and the side ending "-wal", while "-wal" alone belongs to number 1.
    // A written "-1" is refused, since the first name carries no number.
    if (rest.size() > 1 && rest[0] == '-' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
        const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
        if (error != std::errc() || number < 2) return std::nullopt;
        rest = rest.substr(size_t(end - rest.data()));
    }
    if (rest.empty() || std::ranges::any_of(sideFiles, [&](const char* side) { return rest == side; })) return number;
    return std::nullopt;
}

/// What was set aside from `file`, by number.
std::map<int, std::vector<fs::path>> SetAsideFrom(const fs::path& file, std::span<const char* const> sideFiles) {
    std::map<int, std::vector<fs::path>> found;
    // A bare file name has no parent path, so it is made absolute first. A folder that cannot be
    // opened gives an empty map.
    const fs::path folder = fs::absolute(file).parent_path();
    const std::string prefix = file.filename().string() + std::string(ENDING);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (const auto number = NumberOf(entry.path().filename().string(), prefix, sideFiles))
            found[*number].push_back(entry.path());
    return found;
}

} // namespace

fs::path Next(const fs::path& file, std::span<const char* const> sideFiles) {
    const auto found = SetAsideFrom(file, sideFiles);
    // Gaps below stay unused: with 2, 3 and 4 left, the next is 5.
    const int number = found.empty() ? 1 : found.rbegin()->first + 1;
    fs::path name = fs::path(file) += ENDING;
    return number == 1 ? name : name += "-" + std::to_string(number);
}

void Prune(const fs::path& file, std::span<const char* const> sideFiles) {
    auto found = SetAsideFrom(file, sideFiles);
    // The size counts numbers, not paths, so side files use up no places. An entry leaves the map
    // even if its removal fails, so the loop ends.
    while (found.size() > size_t(KEPT)) {
        for (const fs::path& path : found.begin()->second) {
            std::error_code error;
            fs::remove(path, error);
        }
        found.erase(found.begin());
    }
}

} // namespace Engine::AsideNames
