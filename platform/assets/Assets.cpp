/*
 * Finds and reads packaged files through a stack of folders. `ReadJson` goes through `ReadText`
 * and that through `Find`, so they share one search order and one refusal of paths that lead
 * outside. The added folders and name checks are global and have no lock, so they must not be
 * changed while another thread uses them.
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/base/Paths.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> overlays;
std::map<std::string, std::function<bool(const std::string&)>, std::less<>> nameChecks;

std::vector<fs::path> Roots() {
    // The folder added last is searched first: adding A and then B gives B, A and the packaged
    // assets.
    std::vector<fs::path> roots(overlays.rbegin(), overlays.rend());
    roots.push_back(Paths::assets());
    return roots;
}

} // namespace

void AddRoot(fs::path folder) {
    overlays.push_back(std::move(folder));
}

std::optional<fs::path> Find(const std::string& path) {
    // Normalising comes before the test, so "ui/../a.json" passes as "a.json", while
    // "ui/../../a.json" becomes "../a.json" and is refused. An absolute path would replace the
    // root when joined to it.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& root : Roots())
        if (std::error_code error; fs::is_regular_file(root / relative, error)) return root / relative;
    return std::nullopt;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    // The set merges files that several roots share, so an overlaid file is listed once.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(root / folder).replace_extension());
    }
    return {names.begin(), names.end()};
}

std::string ReadText(const std::string& path) {
    std::ifstream file(Find(path).value_or(""), std::ios::binary);
    if (!file) throw AssetError(path + ": no such file");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json ReadJson(const std::string& path) {
    try {
        return Json::parse(ReadText(path), nullptr, true, true);
    } catch (const Json::exception& error) {
        // An `AssetError` from `ReadText` is no JSON exception and passes through unchanged.
        throw AssetError(path + ": " + error.what());
    }
}

void SetNameCheck(const std::string& kind, std::function<bool(const std::string&)> exists) {
    nameChecks[kind] = std::move(exists);
}

bool IsKnownName(std::string_view kind, const std::string& name) {
    const auto check = nameChecks.find(kind);
    return check == nameChecks.end() || check->second(name);
}

} // namespace Engine::Assets
